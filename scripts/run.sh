#!/usr/bin/env bash
# Builds the program and starts it in the folder it reads images/, data/ and
# the manual from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -x "$root/build/run/zelto_quelm_budget" ]; then
  echo "First start: installing what is missing and building the program." >&2
  echo "This takes a few minutes (about five on four cores); later starts begin at once." >&2
fi
bash "$root/scripts/build.sh" >&2
cd "$root/build/run"
exec ./zelto_quelm_budget "$@"
