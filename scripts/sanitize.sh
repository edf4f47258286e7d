#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and UndefinedBehaviorSanitizer (any undefined
# behaviour stops the process) into build-san/ (or $VIALYN_SAN_BUILD_DIR) and runs the whole test suite.
# Benchmarks are left out; -O0 and precompiled headers keep the build quick (the sanitizers see more
# without optimisation, not less).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VIALYN_SAN_BUILD_DIR:-$root/build-san}"
jobs="${VIALYN_JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh"
flags="-O0 -gline-tables-only -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG="$flags" -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVIALYN_BUILD_BENCH=OFF -DVIALYN_PCH=ON >/dev/null
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 900
