#!/usr/bin/env bash
# Quits the game RUNS times a few frames after a level download has been queued (a won level 1 asks
# for a newer map from a local content host) and counts the runs that did not exit 0.
# Usage: scripts/quit-after-download.sh [RUNS] [BIN_DIR]     (default 200, ./build/bin)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-200}"
bin="${2:-$root/build/bin}"
work="$(mktemp -d)"
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
"$bin/vialyn-levels" generate normal --host-dir host --seed 5 --count 30 --stage-size 10 --update-at 1800000000000 \
  >/dev/null 2>&1 || { echo "cannot make the host folder"; exit 2; }
"$bin/vialyn-levels" serve host --port 0 --seconds 3600 --remote-config-out rc.json >serve.out 2>serve.log &
server=$!
for _ in $(seq 100); do grep -q serving serve.out 2>/dev/null && break; sleep 0.05; done
failed=0
for i in $(seq "$runs"); do
  # The pour of level 1 ends, and the map is asked for, about 28 frames after the taps: quit around
  # then. A window (on SDL's dummy display) paces the frames, so the quit comes while the web library
  # is still starting; headless frames run too fast for that.
  printf 'tap-tube 1\ntap-tube 0\nframes %d\nquit\n' $((24 + i % 12)) >q.txt
  rm -rf data
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin/vialyn" --data-dir data --remote-config rc.json \
    --script q.txt >/dev/null 2>err.txt
  code=$?
  if [ "$code" -ne 0 ]; then
    failed=$((failed + 1))
    echo "run $i: exit $code"
  fi
done
echo "$runs quits, $failed failed; the host saw $(grep -c 'GET /normal/mapdata.json' serve.log) map requests"
[ "$failed" -eq 0 ]
