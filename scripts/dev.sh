#!/usr/bin/env bash
# Developer loop: configure and build into a build directory of your own, then
# run pytest against it without installing.
#   scripts/dev.sh [BUILD_DIR] [pytest arguments...]
# JOBS (scripts/jobs.sh) sets the compile jobs; OSTREL_VENV (default .venv)
# the environment made by scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
build_dir="${1:-build/dev}"
shift || true
venv="${OSTREL_VENV:-.venv}"
export PATH="$(cd "$venv/bin" && pwd):$PATH"
if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S . -B "$build_dir" -G Ninja -DPython_EXECUTABLE="$venv/bin/python" \
    -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" ${CMAKE_ARGS:-}
fi
cmake --build "$build_dir" -j "$JOBS"
PYTHONPATH="$build_dir:python${PYTHONPATH:+:$PYTHONPATH}" "$venv/bin/python" -m pytest -q "$@"
