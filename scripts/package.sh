#!/usr/bin/env bash
# Builds the Debian package from a fresh clone of the commit checked out, so nothing of the working
# folder (uncommitted files, an old build) gets in: a release build of the game and the level tool
# without the testing aids, installed under /usr by CPack. Checks that no path of the clone is
# compiled into the binaries and that lintian reports no errors.
# Writes build-pkg/vialyn_<version>_<arch>.deb (VIALYN_PACKAGE_DIR moves it) and prints its path, the
# only line on standard output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${VIALYN_PACKAGE_DIR:-$root/build-pkg}"
jobs="${VIALYN_JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh" --packaging >&2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
src="$work/vialyn"
git init -q "$src"
git -C "$src" fetch -q --depth 1 "file://$root" "$(git -C "$root" rev-parse HEAD)"
git -C "$src" checkout -q FETCH_HEAD

# Only the two programs, the manual page and what they need; no debug information, no tests. The
# programs go to /usr/games, where Debian keeps games (the data stays in /usr/share/vialyn). Debian's
# hardening flags (dpkg-buildflags), less the debug information the package would strip anyway.
flag() { (cd "$src" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1") | sed 's/\(^\| \)-g\( \|$\)/ /'; }
cflags="$(flag CFLAGS) $(flag CPPFLAGS)"
cxxflags="$(flag CXXFLAGS) $(flag CPPFLAGS)"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" \
  -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-DNDEBUG" \
  -DVIALYN_TEST_AIDS=OFF -DVIALYN_BUILD_TESTS=OFF -DVIALYN_BUILD_BENCH=OFF -DVIALYN_PCH=ON \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$src/build" -j "$jobs" --target vialyn vialyn-levels vialyn_docs >&2

for bin in vialyn vialyn-levels; do
  if grep -q -F "$src" "$src/build/bin/$bin"; then
    echo "package: $bin holds a path of the source tree ($src)" >&2
    exit 1
  fi
done

mkdir -p "$out"
rm -f "$out"/vialyn_*.deb
(cd "$src/build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
deb="$(ls "$out"/vialyn_*.deb)"
lintian --fail-on error "$deb" >&2
echo "$deb"
