#!/usr/bin/env bash
# The benchmark in one command: ostrel against mpmath, sympy and decimal, its
# growth with the expression size, import times, and the figure.
#   bench/run.sh [--quick]
# Full run about 10 minutes, writing bench/results/{compare,scaling}.txt and
# time_vs_precision.png; --quick takes a minute or two and writes to
# bench/results/quick/ (not kept in git).
#
# Which ostrel is measured:
#   OSTREL_BUILD=DIR  the extension built in DIR (say build/dev, from
#                     scripts/dev.sh) with the package in python/
#   otherwise         the ostrel installed in OSTREL_VENV (default .venv, made
#                     by scripts/setup.sh)
# The peers live in bench/.venv, made here from bench/requirements.txt with the
# same interpreter as that ostrel, so the extension loads in it.
#
# The clean build time is not measured here (it takes minutes); measure it with
#   rm -rf build/clean && cmake -S . -B build/clean -G Ninja \
#     -DPython_EXECUTABLE=$PWD/.venv/bin/python -DCMAKE_BUILD_TYPE=Release
#   time cmake --build build/clean -j 2
set -euo pipefail
cd "$(dirname "$0")/.."

quick=()
out=bench/results
if [[ "${1:-}" == "--quick" ]]; then
  quick=(--quick)
  out=bench/results/quick
elif [[ $# -gt 0 ]]; then
  echo "usage: bench/run.sh [--quick]" >&2
  exit 2
fi

source bench/env.sh

"$bench_python" bench/compare.py "${quick[@]}" --out "$out"
"$bench_python" bench/scaling.py "${quick[@]}" --out "$out"
echo "bench: results in $out/" >&2
