# Sourced by bench/run.sh and bench/profile.sh from the repository root: makes
# bench/.venv with the pinned peers and points PYTHONPATH at the ostrel under test
# (OSTREL_BUILD=DIR for a build directory with the package in python/, otherwise
# the ostrel installed in OSTREL_VENV, default .venv). Sets bench_python.
ostrel_venv="${OSTREL_VENV:-.venv}"
if [[ -n "${OSTREL_BUILD:-}" ]]; then
  extension=$(ls "$OSTREL_BUILD"/_ostrel*.so 2>/dev/null | head -n 1)
  package="$PWD/python/ostrel"
  [[ -n "$extension" ]] || { echo "bench: no _ostrel*.so in $OSTREL_BUILD" >&2; exit 1; }
  python=$(scripts/find_python.sh)
else
  [[ -x "$ostrel_venv/bin/python" ]] || {
    echo "bench: no $ostrel_venv; run scripts/setup.sh or set OSTREL_BUILD" >&2
    exit 1
  }
  read -r package extension python < <("$ostrel_venv/bin/python" -c \
    'import sys, ostrel, _ostrel; print(ostrel.__path__[0], _ostrel.__file__, sys._base_executable)')
fi

bench_venv=bench/.venv
stamp="$bench_venv/requirements.txt"
if ! cmp -s bench/requirements.txt "$stamp" 2>/dev/null; then
  echo "bench: making $bench_venv with the pinned peers" >&2
  rm -rf "$bench_venv"
  "$python" -m venv "$bench_venv"
  "$bench_venv/bin/python" -m pip install --quiet --disable-pip-version-check \
    -r bench/requirements.txt
  cp bench/requirements.txt "$stamp"
fi

# Only ostrel itself goes on the path, not the rest of the environment it came from.
link_dir="$bench_venv/ostrel-under-test"
rm -rf "$link_dir"
mkdir -p "$link_dir"
ln -s "$(realpath "$package")" "$link_dir/ostrel"
ln -s "$(realpath "$extension")" "$link_dir/$(basename "$extension")"
export PYTHONPATH="$PWD/$link_dir"

bench_python="$bench_venv/bin/python"
