"""Resident memory over many calls of each operation, error paths included.

    PYTHONPATH=build/dev:python python bench/bench_memory.py [CALLS] [NAME_FILTER]

Each operation runs a warm-up, then CALLS times (default 100,000); the growth
of the resident set over the measured calls is printed per operation. A leak
of one small object per call shows as several MB; allocator noise stays
within a few hundred KB.
"""

import gc
import os
import sys
import time

import _ostrel
from _ostrel import Ostrel

PAGE = os.sysconf("SC_PAGE_SIZE")


def rss_kb():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * PAGE // 1024


def raises(call, *args):
    try:
        call(*args)
    except (ValueError, RuntimeError, TypeError, OverflowError):
        return
    raise AssertionError(f"{call} did not fail")


REAL = Ostrel("x*sin(y)+1/3-log(x)", 24)
COMPLEX = Ostrel("x*i+exp(y*i)/3", 24)
WIDE = Ostrel("x*y+1/3-x^2", 8192)
VALUES = {"x": "1.25", "y": "0.5"}
FLOATS = {"x": 1.25, "y": 0.5}
SETTABLE = Ostrel("x+1", 24)
NUMBER = _ostrel.mp_real_24("2.5")
COMPLEX_NUMBER = _ostrel.mp_complex_24("(1.5,2)")
TOO_DEEP = "-" * 20001 + "x"

OPERATIONS = {
    # Construction and the calculating methods.
    "construct real": lambda: Ostrel("x*sin(y)+1/3", 24),
    "construct complex": lambda: Ostrel("x*i+exp(y)", 24),
    "construct 8192": lambda: Ostrel("x*y+1/3-x^2", 8192),
    "get": lambda: REAL.get(VALUES),
    "get complex": lambda: COMPLEX.get(VALUES, 10, 256),
    "get 8192": lambda: WIDE.get(VALUES),
    "get_pair": lambda: COMPLEX.get_pair(VALUES),
    "get_from_float": lambda: REAL.get_from_float(FLOATS),
    "get_derivative": lambda: REAL.get_derivative("x", VALUES),
    "get_derivative complex": lambda: COMPLEX.get_derivative("y", VALUES),
    "evaluate": lambda: REAL.evaluate(VALUES),
    "evaluate complex": lambda: COMPLEX.evaluate(VALUES),
    "variables": lambda: COMPLEX.variables(),
    "copy": lambda: REAL.copy(),
    "copy 8192": lambda: WIDE.copy(),
    "set_expression": lambda: SETTABLE.set_expression("x*i+1"),
    "set_precision": lambda: SETTABLE.set_precision(32),
    "number classes": lambda: (NUMBER * NUMBER + NUMBER).str(10),
    "complex number classes": lambda: abs(COMPLEX_NUMBER / COMPLEX_NUMBER - COMPLEX_NUMBER).str(),
    # Every error path: the partly built tree, messages and temporaries must go.
    "error: brackets": lambda: raises(Ostrel, "(x+1"),
    "error: empty": lambda: raises(Ostrel, ""),
    "error: empty brackets": lambda: raises(Ostrel, "x+()"),
    "error: adjacent brackets": lambda: raises(Ostrel, "(x)(y)"),
    "error: variable name": lambda: raises(Ostrel, "sin(x)+1abc"),
    "error: forbidden character": lambda: raises(Ostrel, "x*y#"),
    "error: unreadable number in a tree": lambda: raises(Ostrel, "sin(x)+2*(1.5.3)"),
    "error: precision": lambda: raises(Ostrel, "x", 9000),
    "error: unit pattern": lambda: raises(Ostrel, "x", 24, "("),
    "error: uppercase unit": lambda: raises(Ostrel, "x", 24, "I", True),
    "error: comparison in complex": lambda: raises(Ostrel, "x<i"),
    "error: missing value": lambda: raises(REAL.get, {"x": "1"}),
    "error: invalid value": lambda: raises(REAL.get, {"x": "1", "y": "abc"}),
    "error: unknown function": lambda: raises(Ostrel("foo(x)+x").get, {"x": "1"}),
    "error: comma call": lambda: raises(Ostrel("sin(x,y)").get, VALUES),
    "error: derivative guard": lambda: raises(Ostrel("log(x-1)").get_derivative, "x", {"x": "1"}),
    "error: failed set_expression": lambda: raises(SETTABLE.set_expression, "sin(x)+(y"),
    "error: failed set_precision": lambda: raises(SETTABLE.set_precision, 9000),
    "error: number text": lambda: raises(_ostrel.mp_real_24, "1e"),
    "error: complex abs": lambda: raises(abs, _ostrel.mp_complex_24("(inf,0)")),
    "error: digits": lambda: raises(REAL.get, VALUES, 2**62, 4),
    "error: digits of a number class": lambda: raises(COMPLEX_NUMBER.str, -(2**63)),
    "negative digits, complex": lambda: COMPLEX.get(VALUES, -1),
}

# Operations whose single call costs milliseconds get fewer calls.
HEAVY = {
    "error: too deep": (lambda: raises(Ostrel, TOO_DEEP), 1000),
}


def measure(name, operation, calls):
    for _ in range(min(1000, calls)):
        operation()
    gc.collect()
    before = rss_kb()
    start = time.perf_counter()
    for _ in range(calls):
        operation()
    elapsed = time.perf_counter() - start
    gc.collect()
    growth = rss_kb() - before
    print(
        f"{name:38s} {calls:7d} calls {elapsed:7.2f} s  RSS {before:7d} KB -> "
        f"{before + growth:7d} KB  growth {growth:6d} KB ({growth * 1024 / calls:6.1f} B/call)",
        flush=True,
    )
    return growth


def main():
    calls = int(sys.argv[1]) if len(sys.argv) > 1 else 100_000
    wanted = sys.argv[2] if len(sys.argv) > 2 else ""
    worst = 0
    table = {name: (op, calls) for name, op in OPERATIONS.items()}
    table.update({name: (op, min(count, calls)) for name, (op, count) in HEAVY.items()})
    for name, (operation, count) in table.items():
        if wanted in name:
            worst = max(worst, measure(name, operation, count))
    print(f"largest growth: {worst} KB")


if __name__ == "__main__":
    main()
