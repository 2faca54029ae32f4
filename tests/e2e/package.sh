#!/usr/bin/env bash
# Builds the Debian package, checks it as a Debian maintainer would (lintian, hardening, no
# RUNPATH, desktop entry and AppStream metainfo), unpacks it into a temporary root and starts
# the installed program on a virtual display.
# Usage: package.sh path/to/build-dir
set -u
build=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$root/out" >/dev/null || { echo "cpack failed"; exit 1; }
deb=$(ls "$root"/out/*.deb)
dpkg-deb -x "$deb" "$root/fs" || exit 1
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no computed Qt dependency"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -qw fonts-dejavu-core || { echo "no dependency on the stand-in font"; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -q xdg-utils || { echo "xdg-utils not recommended"; exit 1; }

id=example.dezezuve.vazavazuder
bin=$root/fs/usr/bin/VUVedeRadaradezedArurIvuzevirud
doc=usr/share/doc/vazavazuder
for file in usr/bin/VUVedeRadaradezedArurIvuzevirud usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
    usr/share/man/man1/VUVedeRadaradezedArurIvuzevirud.1.gz $doc/copyright $doc/changelog.gz; do
    [ -e "$root/fs/$file" ] || { echo "missing: $file"; exit 1; }
done

echo "== lintian"
out=$(lintian --fail-on error,warning "$deb" 2>&1)
status=$?
echo "$out" | grep -v 'running with root privileges'
[ "$status" -eq 0 ] || { echo "lintian: errors or warnings"; exit 1; }

echo "== hardening"
# Control-flow protection needs every object linked, the C runtime's included, to carry it.
hardening-check --nocfprotection --nofortify "$bin" || exit 1
# Every fortifiable call whose destination size the compiler knows is fortified; what is left is
# the memmove of the containers' elements, whose size only the running program knows.
fortify=$(hardening-check --nocfprotection -v "$bin" | sed -n 's/^\tunprotected: //p' |
    sort -u | tr '\n' ' ')
[ -z "$fortify" ] || [ "$fortify" = "memmove " ] || { echo "unfortified: $fortify"; exit 1; }
if readelf -d "$bin" | grep -qE 'RUNPATH|RPATH'; then
    echo "the installed program has a RUNPATH"
    exit 1
fi

echo "== desktop entry and metainfo"
out=$(desktop-file-validate "$root/fs/usr/share/applications/$id.desktop" 2>&1)
[ -z "$out" ] || { echo "$out"; exit 1; }
# The .example vendor domain makes the id look like no reverse domain name; nothing else may
# be found.
out=$(appstreamcli validate --pedantic --no-net "$root/fs/usr/share/metainfo/$id.metainfo.xml" 2>&1)
echo "$out"
echo "$out" | grep -E '^[EWIP]:' | grep -v ': cid-maybe-not-rdns ' && exit 1
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/fs/usr/share/applications/$id.desktop")

# shellcheck source=tests/e2e/lib.sh
build_dir=$build source "$(dirname "$0")/lib.sh" "$bin"
# lib.sh's cleanup replaces the trap above; it removes the package root too.
cleanup_paths+=("$root")

installed_program_starts() {
    fresh_home installed
    start
    local pid=$last_pid main class
    main=$(wait_for "$MainTitle") || return 1
    # A dock groups the window under its launcher by this class.
    class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
    [ "$class" = "$wm_class" ] ||
        { echo "  WM_CLASS $class, StartupWMClass $wm_class" >&2; return 1; }
    exit_normally "$pid" "$main"
}

run_case "the installed program starts, with the class its launcher names" installed_program_starts
finish
