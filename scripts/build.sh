#!/usr/bin/env bash
# Configures and builds the whole project into build/ (or $VIALYN_BUILD_DIR).
# CI switches: VIALYN_DEBUG_INFO=0 builds without debug information, VIALYN_PCH=1 precompiles the
# common heavy headers (both only shorten a build from scratch).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VIALYN_BUILD_DIR:-$root/build}"
jobs="${VIALYN_JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh"
extra=()
if [ "${VIALYN_DEBUG_INFO:-1}" = 0 ]; then
  extra+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
fi
[ "${VIALYN_PCH:-0}" = 1 ] && extra+=(-DVIALYN_PCH=ON)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
cmake --build "$build" -j "$jobs" "$@"
