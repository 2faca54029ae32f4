#!/usr/bin/env bash
# Cross-builds the program for Windows x86-64 and packs it: a portable folder and its zip, and
# an installer (NSIS), in build-windows/dist/. Installs what is missing and builds Qt for Windows
# once (scripts/windows/build-qt.sh); later runs only build the program.
# Usage: scripts/build-windows.sh [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh windows
qt=$(scripts/windows/build-qt.sh)
build=build-windows
mingw=x86_64-w64-mingw32

"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DRORI_WINE_RUNNER="$PWD/scripts/windows/wine-run.sh" "$@" >/dev/null
cmake --build "$build"

# The portable folder: the program and exactly the libraries it loads, found from the import
# tables of the program and of each library it brings in: Qt's, the platform and style plugins
# Qt loads by name, and the MinGW runtime. Windows' own libraries stay out.
source "$build/identity.sh" # name, version, title, vendor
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
    for dll in $($mingw-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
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
(cd "$dist" && zip -qr "$name-$version-windows-x64.zip" "$name")

# The installer names each file it installs, and its uninstaller removes exactly those.
source=$(realpath "$folder")
windows_path() { local path=${1#.}; printf '$INSTDIR%s' "${path//\//\\}"; }
{
    for dir in $(cd "$folder" && find . -type d | sort); do
        printf 'SetOutPath "%s"\n' "$(windows_path "$dir")"
        for file in $(cd "$folder" && find "$dir" -maxdepth 1 -type f | sort); do
            printf 'File "%s"\n' "$source/${file#./}"
        done
    done
} >"$build/files.nsh"
{
    for file in $(cd "$folder" && find . -type f | sort); do
        printf 'Delete "%s"\n' "$(windows_path "$file")"
    done
    for dir in $(cd "$folder" && find . -mindepth 1 -type d | sort -r); do
        printf 'RMDir "%s"\n' "$(windows_path "$dir")"
    done
} >"$build/removals.nsh"
makensis -V2 -DNAME="$name" -DVERSION="$version" -DFILES="$(realpath "$build/files.nsh")" \
    -DREMOVALS="$(realpath "$build/removals.nsh")" \
    -DTITLE="$title" -DVENDOR="$vendor" \
    -DICON="$(realpath resources/windows/rori.ico)" \
    -DOUTFILE="$(realpath "$dist")/$name-$version-setup.exe" scripts/windows/installer.nsi
echo "Built in $dist:"
ls -1 "$dist" "$folder"
