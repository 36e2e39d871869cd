#!/usr/bin/env bash
# Creates .venv with the pinned build and test tools, then builds and installs
# ostrel into it. Safe to run again: the build directory is kept, so a second
# run only recompiles what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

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
  rm -rf .venv
  if ! "$python" -m venv .venv 2>/dev/null; then
    apt_install python3.13-venv
    rm -rf .venv
    "$python" -m venv .venv
  fi
fi

.venv/bin/python -m pip install --quiet --disable-pip-version-check -r requirements-dev.txt
.venv/bin/python -m pip install --quiet --disable-pip-version-check --no-build-isolation --no-deps .
