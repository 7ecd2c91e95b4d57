#!/usr/bin/env bash
# Configures and builds into build/<kind> (kind: release, asan, bench, fuzz).
# Further arguments name the targets to build (default: all).
set -euo pipefail
kind=${1:-release}
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${PELKOR_JOBS:-$(nproc)}
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DPELKOR_SANITIZE=ON) ;;
  bench)   flags=(-DCMAKE_BUILD_TYPE=Release -DPELKOR_BUILD_BENCH=ON -DPELKOR_BUILD_TESTS=OFF) ;;
  fuzz)    flags=(-DCMAKE_BUILD_TYPE=Debug -DPELKOR_BUILD_FUZZ=ON -DPELKOR_BUILD_TESTS=OFF
                  -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/build/$kind" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$root/build/$kind" -j "$jobs" "${targets[@]}"
