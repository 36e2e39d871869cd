#!/usr/bin/env bash
# Builds the extension with AddressSanitizer and UndefinedBehaviorSanitizer
# into a build directory of its own and runs pytest against it.
#   scripts/sanitize.sh [pytest arguments...]
# SANITIZE_BUILD_DIR (default build/sanitize), JOBS (scripts/jobs.sh) and
# OSTREL_VENV (default .venv, made by scripts/setup.sh) as in scripts/dev.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
source scripts/sanitizer_env.sh

build_dir="${SANITIZE_BUILD_DIR:-build/sanitize}"
venv="${OSTREL_VENV:-.venv}"
export PATH="$(cd "$venv/bin" && pwd):$PATH"
ostrel_build_sanitized "$build_dir" "$venv"

# pytest captures each test's output and loses it when the process ends, so
# the sanitizers write their reports to files, shown here afterwards.
reports="$build_dir/reports"
rm -rf "$reports"
mkdir -p "$reports"
start=$SECONDS
status=0
PYTHONPATH="$build_dir:python${PYTHONPATH:+:$PYTHONPATH}" \
  OSTREL_SANITIZER_LOG="$reports/report" \
  ostrel_sanitized "$venv/bin/python" -m pytest -q -p no:cacheprovider "$@" || status=$?
echo "sanitize: tests took $((SECONDS - start)) s" >&2
if compgen -G "$reports/report*" >/dev/null; then
  echo "sanitize: sanitizer reports:" >&2
  cat "$reports"/report* >&2
  status=1
fi
exit "$status"
