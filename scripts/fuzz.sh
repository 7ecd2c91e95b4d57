#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" fuzz fuzz_document_files fuzz_user_files
export QT_QPA_PLATFORM=offscreen
for target in "$root"/build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  corpus="$root/build/fuzz/corpus/$(basename "$target")"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/$(basename "$target")"
  [ -d "$seeds" ] || seeds=""
  echo "== $(basename "$target") for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus" $seeds
done
