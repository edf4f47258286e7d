#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VIALYN_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" --target vialyn
exec "$build/bin/vialyn" "$@"
