#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VIALYN_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
cd "$build"
ctest --output-on-failure -j "${VIALYN_JOBS:-$(nproc)}" --timeout 600
