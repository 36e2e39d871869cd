"""Time, peak memory and outcome of huge requests, each in a child process
with a time limit, so that one that runs away is reported instead of waited for.

    PYTHONPATH=build/dev:python python bench/bench_huge_requests.py [LIMIT_S] [NAME_FILTER]
"""

import os
import subprocess
import sys

MB = 1 << 20

SETUP = """
from _ostrel import Ostrel, mp_real_16, mp_complex_16, mp_real_8192, mp_complex_8192
MB = 1 << 20
def balanced_sum(terms):
    parts = ["x"] * terms
    while len(parts) > 1:
        pairs = [f"({a}+{b})" for a, b in zip(parts[::2], parts[1::2])]
        parts = pairs + parts[len(pairs) * 2:]
    return parts[0]
"""

REQUESTS = {
    # digits: counts up to 100,000 either way reach the number type's
    # formatting; larger ones are refused with ValueError.
    "complex get digits 10**5 (the largest accepted)": "Ostrel('1/3+i').get({}, 10**5)",
    "complex get digits -1": "Ostrel('1/3+i').get({}, -1)",
    "mp_complex_16 str digits -2 scientific": "mp_complex_16('(0.1,0.2)').str(-2, 256)",
    "real get digits 10**9": "Ostrel('1/3').get({}, 10**9)",
    "real get digits 10**9 fixed": "Ostrel('1/3').get({}, 10**9, 4)",
    "real get digits 10**9 scientific": "Ostrel('1/3').get({}, 10**9, 256)",
    "real get digits 2**62": "Ostrel('1/3').get({}, 2**62)",
    "real get digits 2**62 fixed": "Ostrel('1/3').get({}, 2**62, 4)",
    "real get digits 2**62 scientific": "Ostrel('1/3').get({}, 2**62, 256)",
    "real get digits 2**63-1 scientific": "Ostrel('1/3').get({}, 2**63 - 1, 256)",
    "real get digits -2**63": "Ostrel('1/3').get({}, -2**63)",
    "complex get digits 10**6": "Ostrel('1/3+i').get({}, 10**6)",
    "complex get digits 10**9": "Ostrel('1/3+i').get({}, 10**9)",
    "complex get digits 10**9 fixed": "Ostrel('1/3+i').get({}, 10**9, 4)",
    "complex get digits 2**62": "Ostrel('1/3+i').get({}, 2**62)",
    "complex get digits 2**62 fixed": "Ostrel('1/3+i').get({}, 2**62, 4)",
    "complex get digits 2**63-1": "Ostrel('1/3+i').get({}, 2**63 - 1)",
    "mp_real_16 str digits 10**9": "mp_real_16('0.1').str(10**9)",
    "mp_real_16 str digits 2**62 fixed": "mp_real_16('0.1').str(2**62, 4)",
    "mp_complex_16 str digits 10**6": "mp_complex_16('(0.1,0.2)').str(10**6)",
    "mp_complex_16 str digits 2**62": "mp_complex_16('(0.1,0.2)').str(2**62)",
    # 1 MB expression texts.
    "1 MB chain x+x+... (refused at depth 20000)": "Ostrel('+'.join(['x'] * (MB // 2)))",
    "1 MB sum of 10,000 100-char terms": (
        "Ostrel('+'.join(['(' + '*'.join(['x'] * 49) + ')'] * (MB // 100))).get({'x': '1'})"
    ),
    "1 MB balanced sum": "Ostrel(balanced_sum(MB // 7)).get({'x': '1'})",
    "1 MB real number literal": "Ostrel('1' * MB).get({})",
    "1 MB complex number literal": "Ostrel('1' * MB + '*i').get({})",
    "1 MB variable name": "Ostrel('v' * MB).get({'v' * MB: '2'})",
    "1 MB value text, real": "Ostrel('x').get({'x': '1' * MB})",
    "1 MB value text, complex": "Ostrel('x+i').get({'x': '1' * MB})",
    "1 MB mp_complex_16 text": "mp_complex_16('1' * MB)",
    "1 MB of signs (refused)": "Ostrel('-' * MB + 'x')",
    "1 MB of calls (refused)": "Ostrel('sin(' * (MB // 5) + 'x' + ')' * (MB // 5))",
    # Value maps of 100,000 entries.
    "100,000 values, get": ("Ostrel('v99999+v0').get({f'v{k}': str(k) for k in range(100_000)})"),
    "100,000 values, get_derivative": (
        "Ostrel('v99999*v0').get_derivative('v0', {f'v{k}': str(k) for k in range(100_000)})"
    ),
    "100,000 values, 8192 digits, complex": (
        "Ostrel('v99999+i', 8192).get({f'v{k}': str(k) for k in range(100_000)})"
    ),
    "100,000 float values": (
        "Ostrel('v99999+v0').get_from_float({f'v{k}': float(k) for k in range(100_000)})"
    ),
}

CHILD = """
import resource, sys, time
exec(sys.argv[1])
start = time.perf_counter()
try:
    result = eval(sys.argv[2])
    outcome = f"result, {len(str(result))} chars: {str(result)[:40]!r}"
except Exception as error:
    outcome = f"{type(error).__name__}: {str(error)[:60]}"
peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss // 1024
print(f"{time.perf_counter() - start:.2f}|{peak}|{outcome}")
"""


def run(name, expression, limit):
    try:
        done = subprocess.run(
            [sys.executable, "-c", CHILD, SETUP, expression],
            check=False,
            capture_output=True,
            text=True,
            timeout=limit,
            env=os.environ,
        )
    except subprocess.TimeoutExpired:
        print(f"{name:44s} TIMEOUT after {limit} s", flush=True)
        return
    if done.returncode != 0:
        tail = (done.stderr or "").strip().splitlines()[-1:] or [""]
        print(f"{name:44s} CRASH (exit {done.returncode}) {tail[0][:80]}", flush=True)
        return
    seconds, peak_mb, outcome = done.stdout.strip().rsplit("\n", 1)[-1].split("|", 2)
    print(f"{name:44s} {seconds:>7s} s {peak_mb:>6s} MB  {outcome}", flush=True)


def main():
    limit = float(sys.argv[1]) if len(sys.argv) > 1 else 120
    wanted = sys.argv[2] if len(sys.argv) > 2 else ""
    for name, expression in REQUESTS.items():
        if wanted in name:
            run(name, expression, limit)


if __name__ == "__main__":
    main()
