#!/usr/bin/env bash
# Fuzzes the Python API of the sanitized extension with atheris
# (fuzz/fuzz_api.py), seeded from the texts of the test suite.
#   scripts/fuzz.sh --quick                 90 seconds, one process (CI)
#   scripts/fuzz.sh [--time S] [--jobs N] [-- libFuzzer options...]
#                                           S seconds (default 600) in N processes
# Inputs that crash, hang or break an invariant are left in
# build/fuzz/artifacts/ and make the script fail; the corpus grows in
# build/fuzz/corpus/. JOBS (scripts/jobs.sh) sets the compile jobs of the
# sanitized build; --jobs the fuzzing processes, each allowed 6 GB.
# OSTREL_VENV (default .venv) gives the build tools, OSTREL_FUZZ_VENV (default
# .venv-fuzz) is made here with atheris.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
source scripts/sanitizer_env.sh

seconds=600
jobs=1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --quick) seconds=90; jobs=1; shift ;;
    --time) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "fuzz: unknown argument $1" >&2; exit 2 ;;
  esac
done

venv="${OSTREL_VENV:-.venv}"
fuzz_venv="${OSTREL_FUZZ_VENV:-.venv-fuzz}"
build_dir="${SANITIZE_BUILD_DIR:-build/sanitize}"
work="${FUZZ_WORK_DIR:-build/fuzz}"
export PATH="$(cd "$venv/bin" && pwd):$PATH"
ostrel_build_sanitized "$build_dir" "$venv"

if [[ ! -x "$fuzz_venv/bin/python" ]]; then
  base=$("$venv/bin/python" -c 'import sys; print(sys._base_executable)')
  "$base" -m venv "$fuzz_venv"
fi
"$fuzz_venv/bin/python" -m pip install --quiet --disable-pip-version-check -r requirements-fuzz.txt

mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
"$fuzz_venv/bin/python" fuzz/seed_corpus.py tests "$work/seeds"
cp "$work/seeds"/* "$work/corpus"/

# The per-input timeout is far above the slowest legitimate input (a text at
# the depth limit, some seconds under ASan); libFuzzer's own leak check sees
# only the interpreter's memory, so leaks are measured by bench/bench_memory.py.
pids=()
for ((job = 0; job < jobs; job++)); do
  FUZZ_SEED_DIR="$work/seeds" PYTHONPATH="$build_dir:fuzz:python" ostrel_sanitized "$fuzz_venv/bin/python" fuzz/fuzz_api.py \
    -max_total_time="$seconds" -timeout=120 -rss_limit_mb=6144 -max_len=8192 -len_control=0 \
    -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$@" "$work/corpus" >"$work/job-$job.log" 2>&1 &
  pids+=($!)
done
status=0
for ((job = 0; job < jobs; job++)); do
  wait "${pids[$job]}" || status=1
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$work/job-$job.log" \
    | sed "s/^/fuzz job $job: /" >&2 || true
done
if [[ $status -ne 0 ]]; then
  echo "fuzz: failed; the ends of the logs:" >&2
  for ((job = 0; job < jobs; job++)); do tail -n 60 "$work/job-$job.log" >&2; done
  ls -l "$work/artifacts" >&2
else
  echo "fuzz: no crash, hang or broken invariant in $jobs x $seconds s" >&2
fi
exit "$status"
