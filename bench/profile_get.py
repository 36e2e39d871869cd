"""The workload that bench/profile.sh runs under callgrind: one parse, then `get` calls.

    python bench/profile_get.py EXPRESSION PRECISION SECONDS

Calls `get` until SECONDS of wall time have passed (at least 3 calls), so the
run stays short under valgrind whatever one call costs.  The parse is one call
among thousands and does not weigh in the profile.
"""

import sys
import time

import expressions as ex
import ostrel


def main():
    name, precision, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    (expression,) = [e for e in ex.EXPRESSIONS if e.name == name]
    obj = ostrel.Ostrel(expression.text, precision)
    values = ex.VALUES
    calls, end = 0, time.perf_counter() + seconds
    while calls < 3 or time.perf_counter() < end:
        obj.get(values)
        calls += 1
    print(f"{name} P={precision}: {calls} calls of get", file=sys.stderr)


if __name__ == "__main__":
    main()
