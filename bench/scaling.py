"""How parse, get, get_derivative and copy grow with the size of the expression.

    bench/run.sh [--quick]            (or: python bench/scaling.py [--quick] [--out DIR])

The expression is the sum of N terms  1*x/(y+1) + 2*x/(y+2) + ... + N*x/(y+N),
a tree about N levels deep with 6N nodes, at precision 24 (the default; change it
with --precision).  Every N runs in a fresh interpreter, so no size inherits the
heap of another.

Time: best of repeated calls.  Memory: the peak resident set size during the
first call above the size just before it, after freed memory was returned to
the system (malloc_trim) and the peak reset (/proc/self/clear_refs), in KiB; for
parse that includes the tree that stays, for copy the new tree.  Pages are 4 KiB,
so small sizes read as 0.  An operation whose time would pass the budget at the
next size is skipped from there on ("-").

The order is the slope of log(time) against log(N) over the sizes from 100 up.
"""

import argparse
import ctypes
import gc
import json
import math
import os
import subprocess
import sys

SIZES = (10, 30, 100, 300, 1000, 3000, 10000)
QUICK_SIZES = (10, 100, 1000, 10000)
OPERATIONS = ("parse", "get", "get_derivative", "copy")


def resident_kib(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"{field} missing from /proc/self/status")


def peak_during(action):
    """(result of action(), peak KiB above the resident size before it)."""
    gc.collect()
    ctypes.CDLL("libc.so.6").malloc_trim(0)
    before = resident_kib("VmRSS")
    with open("/proc/self/clear_refs", "w") as refs:
        refs.write("5")  # resets the peak to the present size
    result = action()
    return result, max(0, resident_kib("VmHWM") - before)


def child(size, precision, operations, min_time):
    """Measures one size in this process and prints JSON: {operation: [seconds, KiB]}."""
    import expressions as ex
    import ostrel
    from timing import per_call

    text = ex.sum_of_terms(size)
    values = ex.VALUES
    obj, parse_kib = peak_during(lambda: ostrel.Ostrel(text, precision))
    calls = {
        "parse": lambda: ostrel.Ostrel(text, precision),
        "get": lambda: obj.get(values),
        "get_derivative": lambda: obj.get_derivative("x", values),
        "copy": lambda: obj.copy(),
    }
    results = {}
    for name in operations:
        if name != "parse" and not hasattr(obj, name):
            continue  # not in this build of ostrel
        if name == "parse":
            kib = parse_kib
        else:
            _, kib = peak_during(calls[name])
        results[name] = [per_call(calls[name], min_time, 3), kib]
    print(json.dumps(results))


def measure(size, precision, operations, min_time):
    command = [sys.executable, __file__, "--child", str(size), "--precision", str(precision),
               "--min-time", str(min_time), "--operations", ",".join(operations)]  # fmt: skip
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"size {size}: {done.stderr.strip()}")
    return json.loads(done.stdout)


def growth_order(points):
    """Least-squares slope of log(seconds) against log(size), from size 100 up."""
    points = [(math.log(n), math.log(t)) for n, t in points if n >= 100 and t]
    if len(points) < 2:
        return None
    mean_x = sum(x for x, _ in points) / len(points)
    mean_y = sum(y for _, y in points) / len(points)
    spread = sum((x - mean_x) ** 2 for x, _ in points)
    return sum((x - mean_x) * (y - mean_y) for x, y in points) / spread


def run(sizes, precision, budget, min_time):
    from timing import microseconds, table

    measured = {}  # (size, operation) -> [seconds, KiB]
    active = list(OPERATIONS)
    for index, size in enumerate(sizes):
        if not active:
            break
        for name, result in measure(size, precision, active, min_time).items():
            measured[(size, name)] = result
        print(f"  size {size}: {', '.join(active)}", file=sys.stderr)
        if index + 1 < len(sizes):
            active = [name for name in active if (size, name) in measured
                      and predicted(measured, name, sizes[index + 1], size) < budget]  # fmt: skip
    rows = []
    for size in sizes:
        row = [size]
        for name in OPERATIONS:
            seconds, kib = measured.get((size, name), (None, None))
            row += [microseconds(seconds), "-" if kib is None else kib]
        rows.append(row)
    orders = ["order"]
    for name in OPERATIONS:
        order = growth_order([(n, measured.get((n, name), (None,))[0]) for n in sizes])
        orders += ["-" if order is None else f"N^{order:.2f}", ""]
    rows.append(orders)
    header = ["terms"]
    for name in OPERATIONS:
        header += [f"{name} us", "peak KiB"]
    return table(header, rows)


def predicted(measured, name, next_size, size):
    """Seconds one call of `name` would take at `next_size`, from the two last sizes."""
    seconds = measured[(size, name)][0]
    earlier = sorted(n for n, op in measured if n < size and op == name)
    order = 2.0
    if earlier:
        previous = measured[(earlier[-1], name)][0]
        if previous > 0 and seconds > 0:
            order = max(1.0, math.log(seconds / previous) / math.log(size / earlier[-1]))
    return seconds * (next_size / size) ** order


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quick", action="store_true", help="short loops and a tighter budget")
    parser.add_argument("--out", default=None, help="directory for scaling.txt")
    parser.add_argument("--precision", type=int, default=24)
    parser.add_argument("--child", type=int, help=argparse.SUPPRESS)
    parser.add_argument("--operations", default=",".join(OPERATIONS), help=argparse.SUPPRESS)
    parser.add_argument("--min-time", type=float, default=0.2, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.child:
        child(args.child, args.precision, args.operations.split(","), args.min_time)
        return
    budget, min_time = (2.0, 0.02) if args.quick else (20.0, 0.2)
    text = "\n\n".join(
        [
            (
                f"Scaling with the number of terms N (sum of N terms k*x/(y+k), precision "
                f"{args.precision}); times in us per call, one call skipped past {budget:g} s"
            ),
            run(QUICK_SIZES if args.quick else SIZES, args.precision, budget, min_time),
        ]
    )
    print(text)
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        with open(os.path.join(args.out, "scaling.txt"), "w") as out:
            out.write(text + "\n")


if __name__ == "__main__":
    main()
