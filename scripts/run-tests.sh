#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test headless.
# Usage: scripts/run-tests.sh [release|asan]
set -euo pipefail
kind=${1:-release}
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$kind"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8
if [ "$kind" = asan ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cd "$root/build/$kind"
ctest --output-on-failure -j "$(nproc)" --timeout 600
