#!/usr/bin/env bash
# Builds the program and starts it in the caller's folder, so that the
# names given to it are read from there; it finds its images, data/ and the
# manual beside itself.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -x "$root/build/run/zelto_quelm_budget" ]; then
  echo "First start: installing what is missing and building the program." >&2
  echo "This takes a few minutes (about five on four cores); later starts begin at once." >&2
fi
bash "$root/scripts/build.sh" >&2
exec "$root/build/run/zelto_quelm_budget" "$@"
