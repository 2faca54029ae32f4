#!/usr/bin/env bash
# Builds Qt for Windows x86-64 once, from Debian's own source package of the host's Qt, with the
# MinGW-w64 cross compiler, into a cache folder named by the Qt version and a digest of the
# options; later runs find it there. Prints the folder.
# Usage: scripts/windows/build-qt.sh    (RORI_CACHE: the cache, default ~/.cache/rori)
set -euo pipefail
cd "$(dirname "$0")/../.."
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

# The host's Qt runs the build tools (moc, rcc, uic), so the two versions must be the same.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//; s/^[0-9]*://')
options=(-xplatform win32-g++ -qt-host-path /usr -release -shared -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -qt-freetype -no-fontconfig -qt-zlib -qt-pcre -qt-libpng
    -no-libjpeg -qt-doubleconversion -qt-harfbuzz
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
    -no-feature-vulkan -no-feature-androiddeployqt)
# Debian keeps the host Qt's CMake packages in the multiarch folder.
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
# Built reproducibly: Qt's own timestamps come from its source package's changelog and no path of
# the build folder stays in the libraries, so two machines make the same DLLs. The line below
# stands in the cache key for that recipe.
recipe='SOURCE_DATE_EPOCH from debian/changelog; -ffile-prefix-map of the build folder'
key=$(printf '%s\n' "${options[@]}" "$recipe" | cat - "$toolchain" | sha256sum | cut -c1-12)
prefix=${RORI_CACHE:-$HOME/.cache/rori}/qt-$version-mingw64-$key
if [ -x "$prefix/bin/qt-cmake" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo "Building Qt $version for Windows once (about 17 minutes on 2 cores) into $prefix"
    cd "$work"
    apt-get source --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
        >/dev/null 2>&1 || apt-get source --download-only qt6-base >/dev/null
    dpkg-source --no-check -x qt6-base_*.dsc source >/dev/null
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l source/debian/changelog -STimestamp)
    export SOURCE_DATE_EPOCH
    flags="-ffile-prefix-map=$work=/qt"
    mkdir build
    cd build
    ../source/configure -prefix "$prefix" "${options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -G Ninja \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        >configure.log 2>&1 ||
        { tail -40 configure.log; exit 1; }
    cmake --build . --parallel "$(nproc)" >build.log 2>&1 || { tail -40 build.log; exit 1; }
    rm -rf "$prefix"
    cmake --install . >/dev/null
} >&2
echo "$prefix"
