#!/usr/bin/env bash
# Builds a release in Release mode and leaves in dist/ the Debian package, the Windows zip, the
# Windows installer and SHA256SUMS for the three. The same commit gives the same bytes: every
# time inside them is SOURCE_DATE_EPOCH (default: the last commit's time), and the builder's
# folder, time zone, umask and locale leave no trace.
# Usage: scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
umask 022
scripts/setup.sh windows
# What is under "Unreleased" goes into no package: a release first moves it under its version.
if sed -n '/^## Unreleased/,/^## [0-9]/p' CHANGELOG.md | grep -q '^- '; then
    echo "note: CHANGELOG.md lists unreleased changes; this build is packaged with the notes of" \
        "the last release" >&2
fi

echo "== Linux release build and Debian package"
rm -rf build-release dist
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release
cpack --config build-release/CPackConfig.cmake -B build-release/package >/dev/null

echo "== Windows release build, zip and installer"
rm -rf build-windows-release
RORI_WINDOWS_BUILD=build-windows-release scripts/build-windows.sh -DBUILD_TESTING=OFF >/dev/null

mkdir dist
cp build-release/package/*.deb build-windows-release/dist/*.zip \
    build-windows-release/dist/*-setup.exe dist/
(cd dist && sha256sum -- * >SHA256SUMS)
echo "Released in dist/ (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH):"
cat dist/SHA256SUMS
