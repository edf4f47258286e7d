#!/usr/bin/env bash
# Checks a built package (scripts/package.sh) as a player would meet it, unpacked into a temporary
# root: the version, a headless run that finds its data under the unpacked prefix, the level tool on
# that data, no testing aids, and the menu entry and AppStream metadata through their validators.
# Usage: scripts/package-check.sh PACKAGE.deb
set -euo pipefail
deb="$(realpath "$1")"
fail() {
  echo "package-check: $*" >&2
  exit 1
}
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
bin="$tmp/root/usr/games"
version="$(dpkg-deb -f "$deb" Version)"

# Away from any source tree and without an override of the data folder.
mkdir "$tmp/cwd"
cd "$tmp/cwd"
unset VIALYN_RESOURCES
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

[ "$("$bin/vialyn" --version)" = "vialyn $version" ] || fail "--version does not print vialyn $version"
"$bin/vialyn" --headless --frames 5 --data-dir "$tmp/player" || fail "a headless run of 5 frames failed"
dump="$(echo dump | "$bin/vialyn" --headless --frames 5 --data-dir "$tmp/player" --script -)"
python3 -c 'import json, sys; d = json.loads(sys.argv[1]); sys.exit(0 if d["tubes"] else 1)' "$dump" ||
  fail "no level on the board: the data under $tmp/root/usr/share/vialyn was not found"
"$bin/vialyn-levels" check >/dev/null || fail "vialyn-levels check fails on the installed data"

# The testing aids are not in the package: unknown on one line, exit 1, not in --help.
set +e
err="$(echo 'add-coins 100' | "$bin/vialyn" --headless --data-dir "$tmp/player" --script - 2>&1 >/dev/null)"
code=$?
set -e
[ "$code" = 1 ] || fail "add-coins: exit $code, not 1"
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] && [[ "$err" == *"unknown command 'add-coins'"* ]] ||
  fail "add-coins is not rejected as unknown: $err"
if "$bin/vialyn" --help | grep -q -E 'add-coins|set-level|show-panel'; then fail "--help lists testing aids"; fi

desktop-file-validate "$tmp"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tmp"/root/usr/share/metainfo/*.metainfo.xml >/dev/null
echo "package-check: $(basename "$deb") passed"
