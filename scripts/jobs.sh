# Sourced by every script that compiles (setup.sh, dev.sh, sanitize.sh,
# fuzz.sh) and by .ci/run: JOBS is the number of compile jobs of all of them.
# Unset, it is the number of cores this process may use (taskset counts), but
# at most one per 2 GiB of available memory, as a compiler process of the
# sanitized build needs up to about 2 GB. CMAKE_BUILD_PARALLEL_LEVEL follows
# it, which bounds the build that pip runs through scikit-build-core too.

ostrel_default_jobs() {
  local cores mem_kib by_memory
  cores=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
  mem_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
  if [[ -n "$mem_kib" ]]; then
    by_memory=$((mem_kib / (2 * 1024 * 1024)))
    if ((by_memory < cores)); then cores=$by_memory; fi
  fi
  if ((cores < 1)); then cores=1; fi
  echo "$cores"
}

JOBS="${JOBS:-$(ostrel_default_jobs)}"
if [[ ! "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a positive whole number of compile jobs, not '$JOBS'" >&2
  exit 2
fi
export JOBS
export CMAKE_BUILD_PARALLEL_LEVEL="$JOBS"
