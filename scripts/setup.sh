#!/usr/bin/env bash
# Creates .venv with the pinned build and test tools, then builds ostrel in
# build/setup and installs it into .venv. Safe to run again: the build folder
# is kept, so a second run only recompiles what changed. JOBS (scripts/jobs.sh)
# sets the compile jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

apt_install() {
  if command -v apt-get >/dev/null 2>&1 && [[ $(id -u) -eq 0 ]]; then
    echo "setup: installing $* from Debian's packages" >&2
    apt-get update -qq >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null
  else
    echo "setup: please install $*" >&2
    return 1
  fi
}

if ! python=$(scripts/find_python.sh 2>/dev/null); then
  # Debian 13 ships 3.13 as a package; Debian 12 needs pyenv (find_python says how).
  apt_install python3.13 python3.13-venv python3.13-dev || true
  python=$(scripts/find_python.sh)
fi

if ! command -v g++ >/dev/null 2>&1; then
  apt_install g++
fi

if ! "$python" -c 'import sysconfig, os, sys; sys.exit(not os.path.exists(os.path.join(sysconfig.get_paths()["include"], "Python.h")))'; then
  apt_install python3.13-dev
fi

if [[ ! -x .venv/bin/python ]] || ! .venv/bin/python -c 'import sys; sys.exit(sys.version_info[:2] != (3, 13))' 2>/dev/null; then
  # The CMake cache of build/setup names the old interpreter's paths.
  rm -rf .venv build/setup
  if ! "$python" -m venv .venv 2>/dev/null; then
    apt_install python3.13-venv
    rm -rf .venv
    "$python" -m venv .venv
  fi
fi

.venv/bin/python -m pip install --quiet --disable-pip-version-check -r requirements-dev.txt

# Roughly how long STEPS build steps take with JOBS jobs: a step of the clean
# build costs about CPU_SECONDS_PER_STEP of one core, and the link runs alone.
CPU_SECONDS_PER_STEP=9
estimate_build_time() {
  local seconds=$(($1 * CPU_SECONDS_PER_STEP / JOBS + 15))
  if ((seconds < 90)); then
    echo "about $seconds seconds"
  else
    echo "about $(((seconds + 30) / 60)) minutes"
  fi
}

# CMake and Ninja build the extension here, in a folder of the scripts' own,
# so that the build's step counter is seen; pip then installs it through
# scikit-build-core from the same folder and finds nothing left to compile. A
# plain `pip install .` builds in build/pip instead (pyproject.toml).
build_dir="$PWD/build/setup"
venv_bin="$PWD/.venv/bin"
export PATH="$venv_bin:$PATH"
if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S . -B "$build_dir" -G Ninja -DPython_EXECUTABLE="$venv_bin/python" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# Brings the build files up to date first, or the dry run would count only that.
ninja -C "$build_dir" build.ninja >/dev/null
steps=$(ninja -C "$build_dir" -n | grep -c '^\[' || true)
if ((steps > 0)); then
  echo "setup: building the C++ extension in build/setup ($steps steps with $JOBS jobs," \
    "$(estimate_build_time "$steps"); a clean build takes about 2 minutes on 8 cores," \
    "6 to 8 on 2) ..." >&2
fi
cmake --build "$build_dir" -j "$JOBS"
echo "setup: installing ostrel into .venv" >&2
.venv/bin/python -m pip install --quiet --disable-pip-version-check --no-build-isolation --no-deps \
  --config-settings=build-dir="$build_dir" .
