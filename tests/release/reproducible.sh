#!/usr/bin/env bash
# Builds the release of the committed HEAD twice, from two clones in different folders, under
# different time zones, umasks and locales, a moment apart, and compares the checksums: the same
# commit must give the same bytes. Both builds share the cached Qt for Windows.
# Usage: tests/release/reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Clones and builds under the umask given first, with the environment given after it.
build_in() {
    local folder=$1 mask=$2
    shift 2
    mkdir -p "$(dirname "$folder")"
    (umask "$mask" && git clone -q --no-local . "$folder" && cd "$folder" &&
        env "$@" scripts/release.sh) >"$folder.log" 2>&1 ||
        { tail -n 30 "$folder.log"; echo "FAIL: the release build in $folder"; return 1; }
}

build_in "$work/first" 0022 TZ=Pacific/Kiritimati LANG=C.UTF-8
build_in "$work/a second/deeper/folder" 0077 TZ=America/Los_Angeles LANG=de_DE.UTF-8

if diff "$work/first/dist/SHA256SUMS" "$work/a second/deeper/folder/dist/SHA256SUMS"; then
    echo "PASS: two release builds are identical"
    cat "$work/first/dist/SHA256SUMS"
else
    echo "FAIL: two release builds differ"
    exit 1
fi
