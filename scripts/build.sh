#!/usr/bin/env bash
# Configures and builds the whole project into build/ (or $VIALYN_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VIALYN_BUILD_DIR:-$root/build}"
jobs="${VIALYN_JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" "$@"
