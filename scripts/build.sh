#!/usr/bin/env bash
# Configures build/ and builds the program with what it reads at run time
# (pictures, data, the manual) into build/run/; the test programs are left
# to scripts/test.sh. Extra CMake arguments pass through.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja "$@"
cmake --build "$root/build" --target zelto_quelm_budget --parallel "$(nproc)"
