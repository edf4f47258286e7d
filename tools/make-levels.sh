#!/bin/sh
# Regenerates every shipped level set into data/ (offline; takes a few minutes at most).
# The files are committed; this is how they were made.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target vialyn-levels -j"${VIALYN_JOBS:-4}"
./build/bin/vialyn-levels generate all --seed 1 --update-at 1766448000000 --out data
./build/bin/vialyn-levels check data
