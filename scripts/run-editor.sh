#!/usr/bin/env bash
# Installs what is needed, builds, and starts the editor (extra arguments go to it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" release
exec "$root/build/release/src/pelkor/Pelkor" "$@"
