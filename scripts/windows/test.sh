#!/usr/bin/env bash
# The Windows build's tests: cross-builds (scripts/build-windows.sh), then runs every unit and
# GUI test under Wine on the offscreen platform, each with a registry key of its own, and the
# end-to-end test of the real executable and its installer on a virtual display. All of it in
# a Wine prefix made for this run and removed after it. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/../.."

echo "== Windows cross build"
scripts/build-windows.sh
qt=$(scripts/windows/build-qt.sh)
mingw=x86_64-w64-mingw32

work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export RORI_WINEPREFIX=$work/prefix
# No Mono or Gecko: the program needs neither, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
# One Wine server for the whole run: each test would otherwise start the next while the last
# one's server is still shutting down, and that start can fail at once.
mkdir "$RORI_WINEPREFIX"
WINEPREFIX=$RORI_WINEPREFIX /usr/lib/wine/wineserver -p
WINEPREFIX=$RORI_WINEPREFIX /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
windows() { printf 'Z:%s' "${1//\//\\}"; }
RORI_WINEPATH="$(windows "$qt/bin");$(windows "/usr/lib/gcc/$mingw/$($mingw-gcc-posix -dumpversion)");$(windows "/usr/$mingw/lib")"
export RORI_WINEPATH
# Qt's offscreen platform on Windows reads fonts from one folder, and Qt ships none.
export QT_QPA_FONTDIR
QT_QPA_FONTDIR=$(windows /usr/share/fonts/truetype/dejavu)

echo "== unit and GUI tests under Wine"
ctest --test-dir build-windows --output-on-failure --timeout 600

echo "== the real program and its installer under Wine"
tests/windows/e2e.sh build-windows/dist
