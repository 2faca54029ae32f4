#!/usr/bin/env bash
# Cross-builds the program for Windows x86-64 and packs it: a portable folder and its zip, and
# an installer (NSIS), in build-windows/dist/. Installs what is missing and builds Qt for Windows
# once (scripts/windows/build-qt.sh); later runs only build the program.
# The zip and the installer are the same bytes for the same commit: every file time is
# SOURCE_DATE_EPOCH (default: the last commit's time), entries are sorted, and nothing of the
# builder (owner, umask, time zone) is stored.
# Usage: scripts/build-windows.sh [cmake options...]   (RORI_WINDOWS_BUILD: the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh windows
qt=$(scripts/windows/build-qt.sh)
build=${RORI_WINDOWS_BUILD:-build-windows}
mingw=x86_64-w64-mingw32
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH

"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DRORI_WINE_RUNNER="$PWD/scripts/windows/wine-run.sh" "$@" >/dev/null
cmake --build "$build"

# The portable folder: the program and exactly the libraries it loads, found from the import
# tables of the program and of each library it brings in: Qt's, the platform and style plugins
# Qt loads by name, and the MinGW runtime. Windows' own libraries stay out.
source scripts/identity.sh
name=$(identity name "$build")
version=$(identity version "$build")
title=$(identity title "$build")
copyright=$(identity copyright "$build")
dist=$build/dist
folder=$dist/$name
rm -rf "$dist"
mkdir -p "$folder/platforms" "$folder/styles"
# Qt gathers a Windows build's executables in the top of the build folder.
cp "$build/$name.exe" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
search=("$qt/bin" "/usr/lib/gcc/$mingw/$($mingw-gcc-posix -dumpversion)"
    "/usr/$mingw/lib")
declare -A seen=()
queue=("$folder/$name.exe" "$folder/platforms/qwindows.dll" "$folder/styles/qwindowsvistastyle.dll")
while ((${#queue[@]})); do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    mapfile -t imports < <($mingw-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
    for dll in "${imports[@]}"; do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        for dir in "${search[@]}"; do
            found=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit)
            if [ -n "$found" ]; then
                cp "$found" "$folder/"
                queue+=("$folder/$(basename "$found")")
                break
            fi
        done
    done
done
# Shipped without debug information or symbol tables: they were more than half the folder.
find "$folder" -type f \( -name '*.exe' -o -name '*.dll' \) -exec "$mingw-strip" --strip-all {} +

# The licences of what ships beside the program: Qt (LGPL-3) with the libraries built into it,
# the GCC runtime (GPL-3 with the GCC Runtime Library Exception) and the MinGW-w64 runtime with
# winpthreads, as Debian records them for the very sources they were built from.
licences=$folder/licences
mkdir "$licences"
cp /usr/share/doc/libqt6core6/copyright "$licences/Qt.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licences/MinGW-w64-runtime-and-winpthreads.txt"
cp /usr/share/common-licenses/LGPL-3 "$licences/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$licences/GPL-3.txt"
cat >"$licences/NOTICE.txt" <<NOTICE
$title $version
$copyright

This folder also holds software of others, each under its own licence:

- Qt $(basename "$qt" | cut -d- -f2) (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll,
  styles/qwindowsvistastyle.dll), from The Qt Company and others, under the GNU Lesser General
  Public License version 3 (LGPL-3.txt, which builds on GPL-3.txt). Qt.txt lists its authors and
  the licences of the libraries built into it (FreeType, HarfBuzz, libpng, PCRE2, zlib,
  double-conversion and others). Qt's source: https://download.qt.io/archive/qt/ or Debian's
  qt6-base source package, from which these libraries were built unchanged.
- The GCC runtime (libgcc_s_seh-1.dll, libstdc++-6.dll), under the GNU General Public License
  version 3 with the GCC Runtime Library Exception (GPL-3.txt; GCC-runtime.txt).
- The MinGW-w64 runtime and winpthreads (libwinpthread-1.dll), under the MIT-style and other
  permissive licences in MinGW-w64-runtime-and-winpthreads.txt.
NOTICE

# Nothing of the builder in the files: the same rights and the same time on every one.
find "$folder" -type d -exec chmod 755 {} +
find "$folder" -type f -exec chmod 644 {} +
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
# Sorted entries, no extra fields (owner, access time); zip stores local time, so UTC.
(cd "$dist" && find "$name" | LC_ALL=C sort |
    TZ=UTC zip -qX -@ "$name-$version-windows-x64.zip")

scripts/windows/installer.sh "$build" "$folder" "$(realpath "$dist")/$name-$version-setup.exe"
echo "Built in $dist:"
ls -1 "$dist" "$folder"
