"""Time get_derivative on chains x*x+x*x+...+x*x of growing length.

The chain groups to the left, so its tree is as deep as it has terms. The
time of get() on the same object is shown beside it: a derivative that
recalculates the operands at every level grows with the square of the
length, one that calculates every node once stays a small multiple of get().

    PYTHONPATH=build/dev:python python bench/bench_derivative_chain.py
    ... --precisions 16 1024 --terms 10 100 1000 10000 --budget 120
"""

import argparse
import time

from ostrel import Ostrel


def chain(terms, term):
    return "+".join([term] * terms)


def seconds_per_call(method, *arguments, minimum_time=0.5):
    """Median over repeats until minimum_time has passed (at least one call)."""
    timings = []
    started = time.perf_counter()
    while not timings or time.perf_counter() - started < minimum_time:
        before = time.perf_counter()
        method(*arguments)
        timings.append(time.perf_counter() - before)
    timings.sort()
    return timings[len(timings) // 2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--precisions", type=int, nargs="+", default=[16, 1024])
    parser.add_argument("--terms", type=int, nargs="+", default=[10, 100, 1000, 10000])
    parser.add_argument("--term", default="x*x", help="the repeated term")
    parser.add_argument(
        "--budget",
        type=float,
        default=120.0,
        help="seconds; once a derivative takes longer, longer chains are skipped",
    )
    arguments = parser.parse_args()

    values = {"x": "1.5"}
    print(f"chain of {arguments.term!r} terms, x = 1.5")
    print(
        f"{'precision':>9} {'terms':>6} {'parse s':>10} {'get s':>10} {'derivative s':>13} ratio"
    )
    for precision in arguments.precisions:
        over_budget = False
        for terms in sorted(arguments.terms):
            if over_budget:
                print(f"{precision:>9} {terms:>6}   skipped (budget)")
                continue
            text = chain(terms, arguments.term)
            before = time.perf_counter()
            ostrel = Ostrel(text, precision)
            parse = time.perf_counter() - before
            value = seconds_per_call(ostrel.get, values)
            slope = seconds_per_call(ostrel.get_derivative, "x", values)
            print(
                f"{precision:>9} {terms:>6} {parse:>10.4f} {value:>10.6f} {slope:>13.6f}"
                f" {slope / value:5.1f}"
            )
            over_budget = slope > arguments.budget


if __name__ == "__main__":
    main()
