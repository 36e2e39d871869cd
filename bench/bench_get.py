"""Cost of one `get` on a parsed expression, and of the parse itself.

.venv/bin/python bench/bench_get.py [--quick]
"""

import sys
import timeit

import ostrel

EXPRESSIONS = {
    "x+1": {"x": "2"},
    "x*y+sin(x)": {"x": "0.5", "y": "3"},
    "(x^2+1)/(x-3)": {"x": "1.25"},
    "exp(i*x)+1": {"x": "0.5"},
}
PRECISIONS = (16, 64, 256, 1024)


def per_call(statement, number):
    best = min(timeit.repeat(statement, number=number, repeat=5))
    return best / number


def main(quick):
    number = 2_000 if quick else 20_000
    print(f"{'expression':<16}{'precision':>10}{'parse us':>12}{'get us':>12}")
    for text, values in EXPRESSIONS.items():
        for precision in PRECISIONS[:2] if quick else PRECISIONS:
            obj = ostrel.Ostrel(text, precision)
            n = max(10, number // (precision // 16))
            parse = per_call(lambda t=text, p=precision: ostrel.Ostrel(t, p), n)
            get = per_call(lambda o=obj, v=values: o.get(v), n)
            print(f"{text:<16}{precision:>10}{parse * 1e6:>12.2f}{get * 1e6:>12.2f}")


if __name__ == "__main__":
    main("--quick" in sys.argv)
