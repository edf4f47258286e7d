#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang as libFuzzer programs under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $VIALYN_FUZZ_BUILD_DIR), seeds each corpus from data/
# and the kept reproducers, and runs every target for SECONDS (default 60), $VIALYN_FUZZ_JOBS (default 4)
# at a time. A finding is left as build-fuzz/findings/<target>/crash-*; keep it as a reproducer in
# fuzz/regressions/<target>/ once mended, so the normal test run replays it.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VIALYN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
jobs="${VIALYN_FUZZ_JOBS:-4}"
"$root/scripts/install-deps.sh"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG="$flags" -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVIALYN_FUZZ=ON -DVIALYN_BUILD_TESTS=OFF -DVIALYN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${VIALYN_JOBS:-$(nproc)}" --target $(cd "$root/fuzz/regressions" && printf 'fuzz_%s ' *)

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(cd "$root/fuzz/regressions" && ls))
data="$root/data"
seed() {  # seed TARGET: fills the corpus folder once
  local t=$1 dir="$build/corpus/$1"
  mkdir -p "$dir"
  cp -n "$root/fuzz/regressions/$t/"* "$dir/" 2>/dev/null || true
  case $t in
    level_files) cp -n "$data"/data/*.json "$data"/DailyChallenge/mapdata.json "$dir/" ;;
    services_config) cp -n "$data/zelko_services.json" "$dir/" ;;
    skins) cp -n "$data/config/Skins.json" "$data/config/ThemeConfig.json" "$dir/" ;;
    resource_paths) (cd "$data" && find . -type f | head -200 | while read -r f; do
        printf '%s' "${f#./}" >"$dir/path-$(printf '%s' "$f" | md5sum | cut -c1-12)"; done) ;;
    panel_templates) cp -n "$data"/ui/prefabs/*.json "$data"/config/templates/*.json "$dir/" ;;
    localization) cp -n "$data"/localization/*.json "$dir/" ;;
    theme_tables) cp -n "$data/config/Theme.tsv" "$dir/" ;;
    pictures) find "$data" -name '*.svg' -exec cp -n {} "$dir/" \; ;;
    config_files) i=0; for f in ThemeConfig RemoteConfigData UIData Gem default_cdn_config BallSprite GameSprite Skins; do
        { printf "\\$(printf '%03o' $i)"; cat "$data/config/$f.json"; } >"$dir/shipped-$f"; i=$((i + 1)); done ;;
    downloads) python3 - "$data" "$dir/shipped" <<'PY'
import json, sys
d = sys.argv[1]
m = json.load(open(d + "/data/mapdata.json"))
m["update_at"] = "1800000000000"
for s in m["stages"]:
    s["url"] = "http://127.0.0.1/" + s["stage_id"] + ".json"
stage = open(d + "/data/stage_01.json").read()
open(sys.argv[2], "w").write(json.dumps(m) + "\x1f" + stage + "\x1f" + stage)
PY
      ;;
    level_tool) cp -n "$data"/data/stage_01.json "$dir/" ;;
    game_script) cp -n "$root"/fuzz/regressions/script_driver/mixed "$dir/" ;;
    remote_config) python3 - "$data/config/RemoteConfigData.json" "$dir/defaults.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
out = {d[k]: d[k[:-3] + "Value"] for k in d if k.endswith("Key") and k[:-3] + "Value" in d}
json.dump(out, open(sys.argv[2], "w"))
PY
      ;;
  esac
}

mkdir -p "$build/logs" "$build/findings"
run() {  # run TARGET
  local t=$1
  mkdir -p "$build/findings/$t"
  # The store target writes a file per input: a memory-backed folder keeps it quick.
  # Caches the system libraries keep for the life of the process are not leaks of ours.
  (cd "$build/findings/$t" && LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" TMPDIR="${TMPDIR:-$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)}" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=65536 \
    -print_final_stats=1 "$build/corpus/$t" >"$build/logs/$t.log" 2>&1) || true
  local execs cov corp
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$build/logs/$t.log" | tail -1 || true)
  corp=$(ls "$build/corpus/$t" | wc -l)
  local found=$(ls "$build/findings/$t" | grep -c -E '^(crash|leak|timeout|oom)-' || true)
  printf '%-16s %8ss  execs %-10s %-22s corpus %-6s findings %s\n' "$t" "$seconds" "$execs" "$cov" "$corp" "$found"
}
for t in "${targets[@]}"; do seed "$t"; done
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait
