#!/usr/bin/env bash
# Where the time of `get` goes: callgrind over bench/profile_get.py for every
# benchmark expression at precisions 16, 256 and 1024, summarised by
# bench/profile_summary.py into bench/results/profile.txt.
#   OSTREL_BUILD=build/prof bench/profile.sh [EXPRESSION...]
# The Release build is stripped, so profile a build with symbols and the same
# optimisation:
#   cmake -S . -B build/prof -G Ninja -DPython_EXECUTABLE=$PWD/.venv/bin/python \
#     -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O3 -g -DNDEBUG"
#   cmake --build build/prof -j 2
# (perf would do where hardware counters are available; callgrind counts
# instructions, which is steadier on a shared machine anyway.)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/env.sh

expressions=("$@")
[[ ${#expressions[@]} -gt 0 ]] || expressions=(poly10 rational trig_exp sum200 complex)
raw=bench/results/profile
mkdir -p "$raw"
summary=bench/results/profile.txt
details=$(mktemp)
for precision in 16 256 1024; do
  for name in "${expressions[@]}"; do
    out="$raw/$name-$precision.out"
    valgrind --tool=callgrind --callgrind-out-file="$out" \
      --toggle-collect='pybind11::cpp_function::dispatcher*' \
      "$bench_python" bench/profile_get.py "$name" "$precision" 5 2> "$raw/$name-$precision.log"
    grep 'calls of get' "$raw/$name-$precision.log" >&2
    { echo; echo "== $name, precision $precision"; "$bench_python" bench/profile_summary.py "$out" --edges; } \
      >> "$details"
  done
done
{
  echo "Instructions of get (callgrind), from pybind11's dispatcher down; $(date +%F)"
  echo "$(valgrind --version); ostrel from ${OSTREL_BUILD:-$ostrel_venv}"
  echo
  "$bench_python" bench/profile_summary.py --table $(for precision in 16 256 1024; do
    for name in "${expressions[@]}"; do echo "$raw/$name-$precision.out"; done
  done)
  cat "$details"
} > "$summary"
rm -f "$details"
echo "bench: summary in $summary, raw profiles in $raw/" >&2
