#!/usr/bin/env bash
# Configures build/ and builds the program with what it reads at run time
# (pictures, data, the manual) into build/run/; the test programs are left
# to scripts/test.sh. Extra CMake arguments pass through.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# A configured tree is only built: the build runs CMake again by itself
# when a CMakeLists.txt changed. Arguments for CMake configure it anew.
if [ $# -gt 0 ] || [ ! -f "$root/build/build.ninja" ]; then
  bash "$root/scripts/setup.sh"
  cmake -S "$root" -B "$root/build" -G Ninja "$@"
fi
cmake --build "$root/build" --target zelto_quelm_budget --parallel "$(nproc)"
