#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root, validates what it installs and
# starts the installed program on a virtual display.
# Usage: package.sh path/to/build-dir
set -u
build=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$root/out" >/dev/null || { echo "cpack failed"; exit 1; }
deb=$(ls "$root"/out/*.deb)
dpkg-deb -x "$deb" "$root/fs" || exit 1
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no computed Qt dependency"; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -q xdg-utils || { echo "xdg-utils not recommended"; exit 1; }

id=example.dezezuve.Vazavazuder
for file in usr/bin/VUVedeRadaradezedArurIvuzevirud usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
    [ -e "$root/fs/$file" ] || { echo "missing: $file"; exit 1; }
done
desktop-file-validate "$root/fs/usr/share/applications/$id.desktop" || exit 1
appstreamcli validate --no-net "$root/fs/usr/share/metainfo/$id.metainfo.xml" >/dev/null || exit 1

source "$(dirname "$0")/lib.sh" "$root/fs/usr/bin/VUVedeRadaradezedArurIvuzevirud"
# lib.sh's cleanup replaces the trap above; it removes the package root too.
cleanup_paths+=("$root")

installed_program_starts() {
    fresh_home installed
    start
    local pid=$last_pid main
    main=$(wait_for "$MainTitle") || return 1
    exit_normally "$pid" "$main"
}

run_case "the installed program starts and ends" installed_program_starts
finish
