#!/usr/bin/env bash
# Packs a portable folder into the installer (scripts/windows/installer.nsi): the lists of what it
# installs and its uninstaller removes are made from the folder itself, so the installer carries
# exactly the folder's files. The build packs the release this way; the Windows tests pack a
# larger version of their own the same way.
# Usage: installer.sh BUILD-DIR PORTABLE-FOLDER OUTFILE   (BUILD-DIR holds identity.sh)
# The lists are NSIS script: $Target, $INSTDIR and ${EACH_FILE} are NSIS's, written as they stand.
# shellcheck disable=SC2016
set -euo pipefail
build=$(realpath "$1")
folder=$(realpath "$2")
outfile=$(realpath "$3")
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
here=$(dirname "$(realpath "$0")")
# shellcheck source=scripts/identity.sh
source "$here/../identity.sh"

# Windows paths hold at most 259 characters, a folder's at most 247 (room for an 8.3 name). An
# update copies into a staging folder inside the installation, ~new, and keeps the earlier files
# in ~old until every new one is in place: the installation's own folder can be only as long as
# leaves room for the longest of those. The uninstaller is one of the files.
mapfile -t folders < <(cd "$folder" && find . -mindepth 1 -type d | LC_ALL=C sort)
mapfile -t files < <(cd "$folder" && find . -type f | LC_ALL=C sort)
staging='\~new'
folder_max=247
for entry in "${files[@]}" ./Uninstall.exe; do
    room=$((259 - ${#staging} - ${#entry} + 1))
    if ((room < folder_max)); then folder_max=$room; fi
done
for entry in "${folders[@]}"; do
    room=$((247 - ${#staging} - ${#entry} + 1))
    if ((room < folder_max)); then folder_max=$room; fi
done

windows_path() { local path=${1#./}; printf '%s' "${path//\//\\}"; }
{
    printf 'SetOutPath "$Target"\n'
    for file in "${files[@]}"; do
        [ "$(dirname "$file")" = . ] && printf 'File "%s"\n' "$folder/${file#./}"
    done
    for dir in "${folders[@]}"; do
        printf 'SetOutPath "$Target\\%s"\n' "$(windows_path "$dir")"
        for file in "${files[@]}"; do
            [ "$(dirname "$file")" = "$dir" ] && printf 'File "%s"\n' "$folder/${file#./}"
        done
    done
} >"$lists/files.nsh"
{
    for file in "${files[@]}"; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "$file")"
    done
    for ((i = ${#folders[@]} - 1; i >= 0; i--)); do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "${folders[i]}")"
    done
} >"$lists/removals.nsh"
# Each folder and file by its path inside the installation, for the update's exchange: the
# folders deepest first, so that each is empty when it is removed (and made with its parents).
{
    for ((i = ${#folders[@]} - 1; i >= 0; i--)); do
        printf '!insertmacro ${EACH_FOLDER} "%s"\n' "$(windows_path "${folders[i]}")"
    done
    for file in "${files[@]}"; do
        printf '!insertmacro ${EACH_FILE} "%s"\n' "$(windows_path "$file")"
    done
} >"$lists/installed.nsh"

# Apps & features shows the size in KiB.
size=$(find "$folder" -type f -printf '%s\n' | awk '{ total += $1 } END { print int((total + 1023) / 1024) }')
makensis -V2 -DNAME="$(identity name "$build")" -DVERSION="$(identity version "$build")" \
    -DFILES="$lists/files.nsh" -DREMOVALS="$lists/removals.nsh" \
    -DINSTALLED="$lists/installed.nsh" -DFOLDER_MAX="$folder_max" \
    -DTITLE="$(identity title "$build")" -DVENDOR="$(identity vendor "$build")" \
    -DHOMEPAGE="$(identity homepage "$build")" -DCOPYRIGHT="$(identity copyright "$build")" \
    -DRUNNING_MUTEX="$(identity running_mutex "$build")" -DSIZE_KIB="$size" \
    -DICON="$(realpath "$here/../../resources/windows/rori.ico")" \
    -DOUTFILE="$outfile" "$here/installer.nsi"
