#!/usr/bin/env bash
# Prints the path of a Python 3.13 interpreter, or explains and fails.
# Debian 13 carries it as the system's python3.13; Debian 12 under pyenv.
set -euo pipefail

is_python313() {
  "$1" -c 'import sys; sys.exit(sys.version_info[:2] != (3, 13))' >/dev/null 2>&1
}

candidates=()
[[ -n "${OSTREL_PYTHON:-}" ]] && candidates+=("$OSTREL_PYTHON")
candidates+=(/usr/bin/python3.13 /usr/local/bin/python3.13)
pyenv_root="${PYENV_ROOT:-$HOME/.pyenv}"
for dir in "$pyenv_root"/versions/3.13*; do
  [[ -x "$dir/bin/python3.13" ]] && candidates+=("$dir/bin/python3.13")
done
if command -v python3.13 >/dev/null 2>&1; then candidates+=("$(command -v python3.13)"); fi
if command -v python3 >/dev/null 2>&1; then candidates+=("$(command -v python3)"); fi

for candidate in "${candidates[@]}"; do
  if is_python313 "$candidate"; then
    echo "$candidate"
    exit 0
  fi
done

cat >&2 <<MSG
ostrel needs Python 3.13, and none was found.
Looked at: \$OSTREL_PYTHON, /usr/bin/python3.13, /usr/local/bin/python3.13,
$pyenv_root/versions/3.13*/bin/python3.13, python3.13 and python3 on PATH.
Debian 13: apt-get install python3.13 python3.13-venv python3.13-dev
Debian 12: install 3.13 with pyenv, or set OSTREL_PYTHON to an interpreter.
MSG
exit 1
