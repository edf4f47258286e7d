#!/usr/bin/env bash
# Plays the game binary on a 1 MB tmpfs in a private mount namespace (unshare -rm; no root needed where
# user namespaces are allowed): progress saved, the disk fills, a start on the full disk, space returns
# during a run, and the folder turns read-only. Prints the player's level and coins per dump, the store's
# log lines, and whether every analytics line is whole.   Usage: scripts/disk-faults.sh [BIN]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$root/build/bin/vialyn}"
if [ -z "${VIALYN_IN_NAMESPACE:-}" ]; then
  exec env VIALYN_IN_NAMESPACE=1 unshare -rm "$0" "$bin"
fi
mnt="$(mktemp -d)"
err="$(mktemp)"
mount -t tmpfs -o size=1m tmpfs "$mnt" || { echo "cannot mount a tmpfs here"; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
data="$mnt/data"
show() {
  python3 -c '
import json, sys
for line in sys.stdin:
    try: d = json.loads(line)
    except ValueError: continue
    print("   level", d.get("normal_level"), "coins", d.get("coins"))'
}
play() { "$bin" --headless --data-dir "$data" --script - 2>>"$err" | show; }
said() { grep -E "PrefStore|cannot save" "$err" | cut -c1-160 | sed 's/^/   log: /'; : >"$err"; }
whole() {
  python3 -c '
import json, sys
lines = open(sys.argv[1], "rb").read().split(b"\n")
bad = [l for l in lines[:-1] if l and not json.loads(l)] if lines[-1] == b"" else ["(ends mid-line)"]
print("   analytics.jsonl:", len(lines) - 1, "lines,", "all whole" if not bad else "BROKEN")' "$data/analytics.jsonl"
}

echo "1. a player reaches level 9 with 50 coins"
printf 'set-level 9\nadd-coins 50\nframes 5\ndump\n' | play; said
echo "2. the disk fills"
dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null; df -h "$mnt" | tail -1 | sed 's/^/   /'
echo "3. a start on the full disk shows the saved progress; changes wait in memory"
printf 'dump\nset-level 10\nadd-coins 5\nframes 3\ndump\n' | play; said
echo "4. space returns during a run: the next flush writes"
( printf 'dump\n'; sleep 2; rm -f "$mnt/filler"; sleep 1; printf 'add-coins 1\nframes 3\ndump\n' ) | play; said
echo "5. the next start reads what was written"
printf 'dump\n' | play; said; whole
echo "6. the folder turns read-only"
mount -o remount,ro "$mnt"
printf 'dump\nadd-coins 3\nframes 3\ndump\n' | play; said
mount -o remount,rw "$mnt"
echo "7. writable again: the file holds what was saved before"
printf 'dump\n' | play; said; whole
umount "$mnt"; rmdir "$mnt"; rm -f "$err"
