"""Timing, agreement and table helpers shared by the benchmark scripts."""

import datetime
import math
import os
import platform
import time

import mpmath

SLOW = 0.5  # seconds: a call this slow is timed once, its noise is small beside it


def per_call(call, min_time, repeat):
    """Best time of one call, in seconds: loops of at least `min_time`, best of `repeat`."""
    number = 1
    while True:
        elapsed = _loop(call, number)
        if number == 1 and elapsed >= SLOW:
            return elapsed
        if elapsed >= min_time:
            break
        scale = min_time / elapsed if elapsed > 0 else 100.0
        number = max(number + 1, int(number * min(scale * 1.2, 100.0)))
    best = elapsed / number
    for _ in range(repeat - 1):
        best = min(best, _loop(call, number) / number)
    return best


def _loop(call, number):
    start = time.perf_counter()
    for _ in range(number):
        call()
    return time.perf_counter() - start


def agreeing_digits(a, b, precision):
    """Decimal digits in which two values agree, relative to their size, at most `precision`.

    `a` and `b` are mpmath numbers; the caller sets mpmath's working precision
    well above `precision`.
    """
    a, b = mpmath.mpc(a), mpmath.mpc(b)
    if mpmath.isnan(a.real) or mpmath.isnan(b.real):
        return 0
    difference = abs(a - b)
    if difference == 0:
        return precision
    size = max(abs(a), abs(b))
    if size == 0:
        return 0
    return max(0, min(precision, math.floor(-mpmath.log10(difference / size))))


def microseconds(seconds):
    if seconds is None:
        return "-"
    value = seconds * 1e6
    if value >= 100_000:
        return f"{value:.3g}"
    if value >= 100:
        return f"{value:.0f}"
    if value >= 10:
        return f"{value:.1f}"
    return f"{value:.2f}"


def ratio(peer, ostrel):
    if peer is None or ostrel is None:
        return "-"
    value = peer / ostrel
    return f"{value:.3g}" if value < 1000 else f"{value:.0f}"


def table(header, rows):
    """Plain-text table, first column left-aligned, the others right-aligned."""
    cells = [header] + [[str(cell) for cell in row] for row in rows]
    widths = [max(len(row[i]) for row in cells) for i in range(len(header))]

    def line(row):
        first = row[0].ljust(widths[0])
        rest = (cell.rjust(width) for cell, width in zip(row[1:], widths[1:]))
        return "  ".join([first, *rest]).rstrip()

    return "\n".join([line(cells[0]), "  ".join("-" * w for w in widths), *map(line, cells[1:])])


def machine_line():
    cpu = platform.processor() or platform.machine()
    try:
        with open("/proc/cpuinfo") as info:
            for text in info:
                if text.startswith("model name"):
                    cpu = text.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    load = os.getloadavg()[0] if hasattr(os, "getloadavg") else float("nan")
    when = datetime.datetime.now().strftime("%Y-%m-%d %H:%M")
    return (
        f"{when}; {cpu}; {os.cpu_count()} cores, load {load:.1f}; "
        f"Python {platform.python_version()}"
    )
