#!/usr/bin/env bash
# Builds the program and starts it in the folder it reads images/, data/ and
# the manual from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "$root/build/run"
exec ./zelto_quelm_budget "$@"
