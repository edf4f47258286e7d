#!/usr/bin/env bash
# Writes the daily challenge's monthly gems: data/config/gems/gem_MM.svg (the full gem),
# gem_MM_empty.svg (the same cut, unfilled) and the list data/config/Gem.json. Deterministic.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=data/config/gems
mkdir -p "$out"

# month: light colour, main colour, dark colour, cut
gems=(
  "#ff8a9a #c8283f #6e0d1f round"      # January
  "#d9b3ff #9b4fd6 #4b1a78 oval"       # February
  "#b8f3ff #4cc9e6 #167a94 emerald"    # March
  "#ffffff #cfe3f2 #7d9bb3 round"      # April
  "#9ff2c0 #21a65b #0b5c2e emerald"    # May
  "#fff6e8 #e9dcc8 #a8957c oval"       # June
  "#ff8f8f #e0202c #7a0710 heart"      # July
  "#e4ff9c #9ccc2a #4f6e0c oval"       # August
  "#9fb6ff #2d4fd8 #101f78 round"      # September
  "#ffd6f0 #f28bc8 #8a3d9e heart"      # October
  "#ffe39a #f2a516 #8a4c05 emerald"    # November
  "#b9c4ff #5a5ee0 #2a1f86 heart"      # December
)

# The outline and the facet lines of a cut, in a 240 x 240 box.
shape() {
  case "$1" in
    round) echo 'M120 20 L190 55 L220 120 L190 185 L120 220 L50 185 L20 120 L50 55 Z' ;;
    oval) echo 'M120 16 C175 16 212 62 212 120 C212 178 175 224 120 224 C65 224 28 178 28 120 C28 62 65 16 120 16 Z' ;;
    emerald) echo 'M78 22 L162 22 L212 72 L212 168 L162 218 L78 218 L28 168 L28 72 Z' ;;
    heart) echo 'M120 212 L36 128 C8 100 18 44 66 36 C92 32 110 46 120 64 C130 46 148 32 174 36 C222 44 232 100 204 128 Z' ;;
  esac
}
facets() {
  case "$1" in
    round) echo 'M120 20 L120 220 M20 120 L220 120 M50 55 L190 185 M190 55 L50 185 M85 85 L155 85 L155 155 L85 155 Z' ;;
    oval) echo 'M120 16 L120 224 M28 120 L212 120 M80 70 L160 70 L175 120 L160 170 L80 170 L65 120 Z' ;;
    emerald) echo 'M62 56 L178 56 L178 184 L62 184 Z M96 90 L144 90 L144 150 L96 150 Z M28 72 L62 56 M212 72 L178 56 M212 168 L178 184 M28 168 L62 184' ;;
    heart) echo 'M120 64 L120 190 M66 36 L90 110 L120 190 L150 110 L174 36 M36 128 L90 110 L150 110 L204 128' ;;
  esac
}

list_full=""
list_empty=""
for i in "${!gems[@]}"; do
  read -r light main dark cut <<<"${gems[$i]}"
  n=$(printf '%02d' $((i + 1)))
  path=$(shape "$cut")
  lines=$(facets "$cut")
  cat >"$out/gem_$n.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">
  <defs>
    <linearGradient id="body" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="$light"/>
      <stop offset="0.45" stop-color="$main"/>
      <stop offset="1" stop-color="$dark"/>
    </linearGradient>
    <radialGradient id="shine" cx="0.35" cy="0.3" r="0.45">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <path d="$path" fill="url(#body)" stroke="$dark" stroke-width="6" stroke-linejoin="round"/>
  <path d="$lines" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3" stroke-linejoin="round"/>
  <path d="$path" fill="url(#shine)"/>
</svg>
SVG
  cat >"$out/gem_${n}_empty.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">
  <path d="$path" fill="#3a3f55" fill-opacity="0.55" stroke="#8a90aa" stroke-width="6" stroke-linejoin="round"/>
  <path d="$lines" fill="none" stroke="#8a90aa" stroke-opacity="0.5" stroke-width="3" stroke-linejoin="round"/>
</svg>
SVG
  sep=$([ "$i" -gt 0 ] && echo "," || true)
  list_full+="$sep\"config/gems/gem_$n\""
  list_empty+="$sep\"config/gems/gem_${n}_empty\""
done

cat >data/config/Gem.json <<JSON
{
  "Gems": [$list_full],
  "EmptyGems": [$list_empty]
}
JSON
