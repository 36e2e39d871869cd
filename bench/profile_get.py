"""The workload that bench/profile.sh runs under callgrind: one parse, then many `get`.

    python bench/profile_get.py EXPRESSION PRECISION CALLS
"""

import sys

import expressions as ex
import ostrel


def main():
    name, precision, calls = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    (expression,) = [e for e in ex.EXPRESSIONS if e.name == name]
    obj = ostrel.Ostrel(expression.text, precision)
    values = ex.VALUES
    for _ in range(calls):
        obj.get(values)


if __name__ == "__main__":
    main()
