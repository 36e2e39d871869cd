# Sourced by scripts/sanitize.sh and scripts/fuzz.sh: the sanitized build and
# an interpreter that loads the sanitizer runtimes before the extension.
# JOBS (scripts/jobs.sh) sets the compile jobs.
#   ostrel_build_sanitized BUILD_DIR VENV
#   ostrel_sanitized COMMAND [ARGS...]

# Configures (once) and builds the extension with ASan and UBSan, all 11
# precisions. -O1 keeps the 22 number types affordable to compile while the
# sanitizers still see every access; -g1 gives file:line in reports;
# assertions stay on. float-cast-overflow is not part of -fsanitize=undefined.
ostrel_build_sanitized() {
  local build_dir="$1" venv="$2" start=$SECONDS
  local flags="-O1 -g1 -fno-omit-frame-pointer -fno-sanitize-recover=all"
  flags+=" -fsanitize=float-cast-overflow"
  if [[ ! -f "$build_dir/build.ninja" ]]; then
    cmake -S . -B "$build_dir" -G Ninja -DPython_EXECUTABLE="$venv/bin/python" \
      -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="$flags" \
      -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="-fsanitize=float-cast-overflow" \
      -DOSTREL_SANITIZE=ON >/dev/null
  fi
  cmake --build "$build_dir" -j "$JOBS"
  echo "sanitize: build took $((SECONDS - start)) s with $JOBS jobs" >&2
}

ostrel_sanitizer_runtime() {
  local path
  path=$("${CXX:-c++}" -print-file-name="$1")
  if [[ "$path" != /* || ! -e "$path" ]]; then
    echo "sanitize: the compiler has no $1" >&2
    return 1
  fi
  echo "$path"
}

# OSTREL_SANITIZER_LOG, when set, is the path prefix of report files.
ostrel_sanitized() {
  local asan ubsan log=""
  asan=$(ostrel_sanitizer_runtime libasan.so)
  ubsan=$(ostrel_sanitizer_runtime libubsan.so)
  [[ -n "${OSTREL_SANITIZER_LOG:-}" ]] && log=":log_path=$OSTREL_SANITIZER_LOG"
  # CPython keeps much of its memory to the end, so leaks are measured apart
  # (bench/bench_memory.py). allocator_may_return_null lets an impossible
  # malloc fail as it does without ASan; a failing operator new still ends
  # the process, as ASan cannot throw std::bad_alloc.
  # PYTHONMALLOC=malloc puts Python's own objects under ASan's eyes too.
  LD_PRELOAD="$asan $ubsan${LD_PRELOAD:+ $LD_PRELOAD}" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1:strict_string_checks=1:check_initialization_order=1:print_summary=1}$log" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:report_error_type=1}$log" \
    PYTHONMALLOC=malloc \
    "$@"
}
