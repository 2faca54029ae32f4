#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine on a virtual display with a window manager:
# the portable folder starts and stores the date in the registry, a second start is refused,
# the installer installs silently for the user, the installed program starts, and the
# uninstaller removes what was installed and keeps the stored date.
# Usage: e2e.sh build-windows/dist      (RORI_WINEPREFIX: the Wine prefix the test command made;
#                                        RORI_SCREENSHOT: where to save the main window, if set)
set -uo pipefail
dist=$(realpath "$1")
repository=$(realpath "$(dirname "$0")/../..")
# The names of the files come from the build; what the user sees is written out below.
# shellcheck source=scripts/identity.sh
source "$(dirname "$0")/../../scripts/identity.sh"
name=$(identity name "$dist/..")
version=$(identity version "$dist/..")
setup="$dist/$name-$version-setup.exe"
MainTitle='^DU Vazavazuder Aror Erovidudad v1\.25$'
BoxTitle='^DU Vazavazuder Aror Erovidudad$'
shortcut_name='DU Vazavazuder Aror Erovidudad.lnk'
homepage='https://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/'
export WINEPREFIX=${RORI_WINEPREFIX:?set by scripts/windows/test.sh} WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wine=/usr/lib/wine/wine64
# Wine's first start in a new prefix takes a while.
# shellcheck disable=SC2034 # read by display.sh's wait_for
wait_seconds=60
work=$(mktemp -d)
passed=0
failed=0

# Wine's desktop process takes the display of the first program of its server: a server left by
# the offscreen tests would keep every window off this display.
/usr/lib/wine/wineserver -k 2>/dev/null
/usr/lib/wine/wineserver -w 2>/dev/null

# shellcheck source=scripts/display.sh
source "$(dirname "$0")/../../scripts/display.sh"
cleanup() {
    /usr/lib/wine/wineserver -k 2>/dev/null
    stop_display
    # The small drive of the full-disk case, and the immutable folder, if a case was cut short.
    umount "$work/small" 2>/dev/null
    chattr -i "$WINEPREFIX/drive_c/RO" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" || exit 1
start_window_manager || exit 1

# Runs a command and counts its outcome under the label given first.
check() {
    local label=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "PASS: $label"
    else
        failed=$((failed + 1))
        echo "FAIL: $label"
    fi
}

uninstall_key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
uninstall_value() {
    "$wine" reg query "HKCU\\$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/.*$1 *REG_[A-Z_]* *//p"
}

# Starts the uninstaller as the entry's string named (UninstallString or QuietUninstallString)
# says, the way deployment tools and Apps & features start it: a quoted program and its
# arguments, started as a process is started. Ends with the uninstaller's exit status.
run_uninstall_string() {
    local command program arguments
    command=$(uninstall_value "$1")
    [[ $command == \"* ]] || return 255
    program=${command#\"}
    program=${program%%\"*}
    read -r -a arguments <<<"${command#\""$program"\"}"
    "$wine" "$program" "${arguments[@]}" >/dev/null 2>&1
}
quiet_uninstall() {
    run_uninstall_string QuietUninstallString
    echo $?
}

# A file of this machine's as Windows names it (Wine's drive Z is the root).
z_path() { printf 'Z:%s' "${1//\//\\}"; }

# A folder under the prefix's drive C as Windows names it.
drive_c_path() {
    local path=${1#"$WINEPREFIX/drive_c"}
    printf 'C:%s' "${path//\//\\}"
}

stored_date() {
    "$wine" reg query "HKCU\\Software\\VB and VBA Program Settings\\$name\\Settings" /v Duration \
        2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'
}

gone() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.2
    done
    return 1
}

exe=$dist/$name/$name.exe
resources() {
    x86_64-w64-mingw32-objdump -p "$exe" | grep 'Subsystem.*(Windows GUI)' >/dev/null &&
        strings -el "$exe" | grep -x ProductVersion >/dev/null &&
        strings -el "$exe" | grep -x 1.25 >/dev/null &&
        strings "$exe" | grep 'PerMonitorV2' >/dev/null &&
        x86_64-w64-mingw32-objdump -h "$exe" | grep '\.rsrc' >/dev/null
}
check "the executable is a windowed program with its version, manifest and icon" resources

stripped() {
    local binary
    while IFS= read -r binary; do
        ! x86_64-w64-mingw32-objdump -h "$binary" | grep ' \.debug_' >/dev/null &&
            [ -z "$(x86_64-w64-mingw32-nm "$binary" 2>/dev/null | head -n 1)" ] ||
            { echo "  not stripped: $binary" >&2; return 1; }
    done < <(find "$dist/$name" -name '*.exe' -o -name '*.dll')
    local listing licence
    listing=$(unzip -Z1 "$dist/$name-$version-windows-x64.zip")
    for licence in NOTICE.txt Qt.txt GCC-runtime.txt MinGW-w64-runtime-and-winpthreads.txt \
        LGPL-3.txt GPL-3.txt; do
        grep -qx "$name/licences/$licence" <<<"$listing" ||
            { echo "  $licence is not in the zip" >&2; return 1; }
    done
}
check "every shipped binary is stripped, and the licences ship beside them" stripped

installer_version() {
    local copyright='Copyright 2026 Dezezuve. All rights reserved; free of charge to use.'
    strings -el "$setup" | grep -x "$(basename "$setup")" >/dev/null &&
        strings -el "$setup" | grep -x "$copyright" >/dev/null &&
        strings -el "$exe" | grep -x "$copyright" >/dev/null &&
        strings "$setup" | grep '<dpiAware[^>]*>true</dpiAware>' >/dev/null
}
check "the installer's version information names its file and the program's copyright" \
    installer_version

options() {
    local option pid box
    for option in --version --help; do
        "$wine" "$exe" "$option" >/dev/null 2>&1 &
        pid=$!
        box=$(wait_for "^$name\$") || return 1
        [ "$(count "$MainTitle")" -eq 0 ] || { echo "  $option started the program" >&2; return 1; }
        press "$box" Return
        gone "$pid" || return 1
        wait "$pid" || { echo "  $option: exit status $?" >&2; return 1; }
    done
}
check "--version and --help answer in a message box, as a windowed program does, and end" options

# The portable folder: nothing but what is in it is needed.
"$wine" "$exe" >>"$work/program.log" 2>&1 &
first=$!
main=$(wait_for "$MainTitle") && sleep 1
check "the portable program shows its main window" test -n "$main"
if [ -n "${RORI_SCREENSHOT:-}" ] && [ -n "$main" ]; then
    import -window "$main" "$RORI_SCREENSHOT"
fi

today_is_stored() { [ "$(stored_date)" = "$(date +%F)" ]; }
check "the first run stores today's date in the registry" today_is_stored

nothing_installed() {
    [ -z "$(find "$WINEPREFIX/drive_c/users" -path "*/Programs/$name" -print -quit)" ] &&
        ! "$wine" reg query "HKCU\\$uninstall_key" >/dev/null 2>&1
}
# Runs the installer or uninstaller given, silently, and expects it to refuse: exit status 2.
refuses() {
    "$wine" "$@" /S >/dev/null 2>&1
    local status=$?
    [ "$status" -eq 2 ] || { echo "  exit status $status" >&2; return 1; }
}
refused_install() { refuses "$setup" && nothing_installed; }
check "the installer refuses to run beside the program: silently, status 2 and nothing installed" \
    refused_install

second_copy_refused() {
    "$wine" "$exe" >>"$work/program.log" 2>&1 &
    local second=$! box
    box=$(wait_for "$BoxTitle") && press "$box" Return
    gone "$second"
}
check "a second start says the program is running and ends" second_copy_refused

ended() {
    press "$main" alt+F4
    local promotion
    promotion=$(wait_for_new "$MainTitle" "$main") || return 1
    press "$promotion" alt+x
    gone "$first"
}
check "the main window closes into the promotion window, whose Exit ends the program" ended

# TEMP and TMP name a folder that does not exist, so no lock file can be made: the second start
# is still refused, by the named mutex the running copy holds.
environment_value() {
    "$wine" reg query 'HKCU\Environment' /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
set_environment() {
    "$wine" reg add 'HKCU\Environment' /v "$1" /t REG_EXPAND_SZ /d "$2" /f >/dev/null 2>&1
}
second_start_refused_without_temp() {
    local temp tmp status=0
    temp=$(environment_value TEMP)
    tmp=$(environment_value TMP)
    set_environment TEMP 'C:\no-such-folder'
    set_environment TMP 'C:\no-such-folder'
    "$wine" "$exe" >>"$work/program.log" 2>&1 &
    local one=$! other box window
    window=$(wait_for "$MainTitle") || status=1
    if [ "$status" -eq 0 ]; then
        "$wine" "$exe" >>"$work/program.log" 2>&1 &
        other=$!
        box=$(wait_for "$BoxTitle") && press "$box" Return && gone "$other" || status=1
        [ "$(count "$MainTitle")" -eq 1 ] || { echo "  two main windows" >&2; status=1; }
        press "$window" alt+F4
        window=$(wait_for_new "$MainTitle" "$window") && press "$window" alt+x
    fi
    gone "$one" || status=1
    set_environment TEMP "$temp"
    set_environment TMP "$tmp"
    return $status
}
check "without a usable TEMP a second start is still refused" second_start_refused_without_temp

# The installer's pages add their own name to the title; its message boxes have the title alone.
SetupTitle='^DU Vazavazuder Aror Erovidudad Setup'
UninstallTitle='^DU Vazavazuder Aror Erovidudad Uninstall'

# Runs the installer silently with the arguments given; prints its exit status.
setup_status() {
    "$wine" "$setup" /S "$@" >/dev/null 2>&1
    echo $?
}
installs_nothing_anywhere() {
    nothing_installed && [ -z "$(find "$WINEPREFIX/drive_c/users" -name "$shortcut_name" -print -quit)" ]
}
files_of() { (cd "$1" && find . -type f -exec sha256sum {} + | LC_ALL=C sort); }

# A folder that cannot be written (immutable, as root can make it), or one inside it: status 3,
# nothing in the folder, no uninstall entry and no shortcut.
read_only_folder_refused() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "  (an immutable folder needs root: tried as root)"
        return 0
    fi
    local folder="$WINEPREFIX/drive_c/RO" target status outcome=0
    mkdir -p "$folder"
    chattr +i "$folder"
    for target in 'C:\RO' 'C:\RO\Program'; do
        status=$(setup_status "/D=$target")
        [ "$status" -eq 3 ] || { echo "  $target: exit status $status" >&2; outcome=1; }
    done
    chattr -i "$folder"
    [ -z "$(ls -A "$folder")" ] && installs_nothing_anywhere && return $outcome
}
check "a folder that cannot be written: status 3, and no entry, shortcut or file" \
    read_only_folder_refused

# A folder holding another program's files: refused, and the files stay as they were.
foreign_folder_refused() {
    local folder="$WINEPREFIX/drive_c/Shared" status before
    mkdir -p "$folder/platforms"
    echo "another program's" >"$folder/Qt6Core.dll"
    echo "another program's" >"$folder/platforms/qwindows.dll"
    before=$(files_of "$folder")
    status=$(setup_status '/D=C:\Shared')
    [ "$status" -eq 3 ] || { echo "  exit status $status" >&2; return 1; }
    [ "$(files_of "$folder")" = "$before" ] && installs_nothing_anywhere
}
check "a folder holding another program's files is refused: status 3, its files untouched" \
    foreign_folder_refused

# The program started while the folder page is open, then Install: the installer's own message,
# and Cancel ends it with status 2 and nothing installed.
running_program_stops_the_install() {
    "$wine" "$setup" >/dev/null 2>&1 &
    local installer=$! page program box status=0 window
    page=$(wait_for "$SetupTitle") || return 1
    "$wine" "$exe" >>"$work/program.log" 2>&1 &
    program=$!
    # A new window takes the focus once shown: the Return meant for the page must come after,
    # or it reaches the program.
    window=$(wait_for "$MainTitle") && wait_active "$window" || status=1
    press "$page" Return
    box=$(wait_for_new "$SetupTitle" "$page") || status=1
    [ -z "$box" ] || press "$box" Escape
    if gone "$installer"; then
        wait "$installer"
        local code=$?
        [ "$code" -eq 2 ] || { echo "  exit status $code" >&2; status=1; }
    else
        echo "  the installer is still running" >&2
        kill "$installer" 2>/dev/null
        status=1
    fi
    if [ -n "$window" ]; then
        press "$window" alt+F4
        window=$(wait_for_new "$MainTitle" "$window") && press "$window" alt+x
    fi
    gone "$program" || status=1
    installs_nothing_anywhere || status=1
    return $status
}
check "the program started during the folder page: the installer's own message, status 2" \
    running_program_stops_the_install

# A drive of 12 MB, too small for the program: status 4, and nothing left on it.
disk_full_leaves_nothing() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "  (a small drive of the test's own needs root: tried as root)"
        return 0
    fi
    local drive="$work/small" status outcome=0
    mkdir -p "$drive"
    mount -t tmpfs -o size=12m tmpfs "$drive" || return 1
    ln -sfn "$drive" "$WINEPREFIX/dosdevices/r:"
    status=$(setup_status '/D=R:\Program')
    [ "$status" -eq 4 ] || { echo "  exit status $status" >&2; outcome=1; }
    [ -z "$(ls -A "$drive")" ] || { echo "  left: $(find "$drive" | head -5 | tr '\n' ' ')" >&2; outcome=1; }
    rm "$WINEPREFIX/dosdevices/r:"
    umount "$drive"
    installs_nothing_anywhere && return $outcome
}
check "a drive that fills up: status 4, and what was copied is removed" disk_full_leaves_nothing

# Runs the installer silently from a batch file, as a deployment script does, with its arguments
# written as given: a batch file hands the installer its line as it stands, quotes and all.
# Prints the exit status.
setup_line() {
    printf '@"%s" /S %s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$(z_path "$setup")" "$1" >"$work/deploy.cmd"
    "$wine" cmd /c "$(z_path "$work/deploy.cmd")" >/dev/null 2>&1
    echo $?
}
# Everything on drive C but Windows' own folder.
drive_c() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort); }

# A /D= the installer cannot use exactly as given: status 5, and nothing written anywhere. From
# 208 characters on, an update's staged files would pass Windows' path length; at 250 the
# uninstaller could not even be started.
given_folder_refused() {
    local given status outcome=0 before
    touch "$WINEPREFIX/drive_c/Blocked"
    before=$(drive_c)
    for given in '/D="C:\Quoted Dir"' '/D=Relative Dir' '/D=C:\Blocked' '/D=C:\Blocked\Sub' \
        '/d=C:\Lower' '/D=C:\Steps\..\Program' "/D=C:\\$(printf 'L%.0s' $(seq 205))" \
        "/D=C:\\$(printf 'L%.0s' $(seq 247))"; do
        status=$(setup_line "$given")
        [ "$status" -eq 5 ] || { echo "  ${given:0:40}: exit status $status" >&2; outcome=1; }
    done
    [ "$(drive_c)" = "$before" ] || { echo "  something was written on drive C" >&2; outcome=1; }
    rm "$WINEPREFIX/drive_c/Blocked"
    installs_nothing_anywhere && return $outcome
}
check "a /D= folder that cannot be used as given: status 5, and nothing written" given_folder_refused

"$wine" "$setup" /S >/dev/null 2>&1
installed=$(find "$WINEPREFIX/drive_c/users" -path "*/AppData/Local/Programs/$name/$name.exe" \
    -print -quit)
shortcut=$(find "$WINEPREFIX/drive_c/users" -name "$shortcut_name" -print -quit)
installed_for_the_user() {
    [ -n "$installed" ] && [ -n "$shortcut" ] &&
        [ -f "$(dirname "$installed")/platforms/qwindows.dll" ]
}
check "the installer installs silently for the user" installed_for_the_user

uninstall_entry() {
    local size
    size=$(uninstall_value EstimatedSize)
    [ -n "$size" ] && [ "$((size))" -gt 10000 ] &&
        [ "$(uninstall_value URLInfoAbout)" = "$homepage" ] &&
        [ "$(uninstall_value HelpLink)" = "$homepage" ] &&
        [ -n "$(uninstall_value InstallLocation)" ]
}
check "the uninstall entry gives the size, the home page and the folder" uninstall_entry

"$wine" "$installed" >>"$work/program.log" 2>&1 &
third=$!
main=$(wait_for "$MainTitle")
check "the installed program starts" test -n "$main"

# What the install left, to tell that a refused step changed nothing.
state() {
    (cd "$(dirname "$installed")" && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
    "$wine" reg query "HKCU\\$uninstall_key" 2>/dev/null | tr -d '\r'
    ls "$shortcut"
}
before=$(state)
unchanged() { [ "$(state)" = "$before" ]; }

refused_update() { refuses "$setup" && unchanged; }
check "an update refuses to run beside the installed program: status 2 and nothing changed" \
    refused_update

refused_uninstall() {
    local status
    status=$(quiet_uninstall)
    [ "$status" -eq 2 ] || { echo "  exit status $status" >&2; return 1; }
    unchanged
}
check "the quiet uninstall string refuses to run beside the program: status 2, nothing removed" \
    refused_uninstall

# The plain uninstall string, as Apps & features runs it, while the program runs: the caller
# waits while the user is asked to close the program, and Cancel gives it status 2, with
# nothing removed.
plain_uninstall_waits() {
    run_uninstall_string UninstallString &
    local caller=$! box status
    box=$(wait_for "$UninstallTitle") || { kill "$caller" 2>/dev/null; return 1; }
    kill -0 "$caller" 2>/dev/null ||
        { echo "  the caller had its status before the user answered" >&2; return 1; }
    press "$box" Escape
    wait "$caller"
    status=$?
    [ "$status" -eq 2 ] || { echo "  exit status $status" >&2; return 1; }
    unchanged
}
check "the plain uninstall string waits for the user's answer: Cancel gives status 2" \
    plain_uninstall_waits

stop_wine() {
    kill "$1" 2>/dev/null
    /usr/lib/wine/wineserver -k 2>/dev/null
    /usr/lib/wine/wineserver -w 2>/dev/null
}
stop_wine "$third"

killed_copy_does_not_block() {
    "$wine" "$installed" >>"$work/program.log" 2>&1 &
    local fourth=$!
    main=$(wait_for "$MainTitle") || return 1
    stop_wine "$fourth"
    [ "$(count "$BoxTitle")" -eq 0 ]
}
check "a copy killed a moment ago does not keep the next start from running" \
    killed_copy_does_not_block

# Waits for a folder to go; false if it stays.
removed() {
    for _ in $(seq 100); do
        [ -e "$1" ] || return 0
        sleep 0.2
    done
    return 1
}

# Waits for every Wine process to end: the uninstaller's copy that removes it, say.
settled() { /usr/lib/wine/wineserver -w; }

# The quiet uninstall string returns once the program is removed, with status 0. Run in place,
# the uninstaller's own file cannot go while it runs: a copy of it removes it, and the folder,
# once it has ended.
uninstalled() {
    local folder status
    folder=$(dirname "$installed")
    status=$(quiet_uninstall)
    [ "$status" -eq 0 ] || { echo "  exit status $status" >&2; return 1; }
    [ ! -e "$folder" ] || [ "$(ls -A "$folder")" = Uninstall.exe ] ||
        { echo "  left when it returned: $(ls -A "$folder")" >&2; return 1; }
    [ ! -e "$shortcut" ] && [ -n "$(stored_date)" ] &&
        ! "$wine" reg query "HKCU\\$uninstall_key" >/dev/null 2>&1 || return 1
    settled
    [ ! -e "$folder" ] || { echo "  left: $(ls -A "$folder")" >&2; return 1; }
}
check "the quiet uninstall string waits for the removal, keeps the stored date, status 0" \
    uninstalled

update_in_place() {
    local custom="$WINEPREFIX/drive_c/Tools/Rori"
    "$wine" "$setup" /S '/D=C:\Tools\Rori' >/dev/null 2>&1 || return 1
    local first
    first=$(files_of "$custom")
    "$wine" "$setup" /S >/dev/null 2>&1 || return 1
    local outcome=0
    # The staged files took the earlier ones' places, and nothing of the exchange is left.
    [ "$(files_of "$custom")" = "$first" ] && [ ! -e "$custom/~new" ] && [ ! -e "$custom/~old" ] &&
        [ -z "$(find "$WINEPREFIX/drive_c/users" -path "*/Programs/$name" -print -quit)" ] &&
        [ "$(uninstall_value InstallLocation)" = 'C:\Tools\Rori' ] || outcome=1
    "$wine" "$custom/Uninstall.exe" /S >/dev/null 2>&1
    removed "$custom"
    return "$outcome"
}
check "an update goes where the program was installed, a folder of the user's own" update_in_place

# What an installation in a folder is: its files, its entry and its shortcut.
installation() {
    files_of "$1"
    "$wine" reg query "HKCU\\$uninstall_key" 2>/dev/null | tr -d '\r'
    find "$WINEPREFIX/drive_c/users" -name "$shortcut_name" -exec sha256sum {} +
}

# Uninstalls what the entry records, waits until nothing is left of it, and tells whether the
# folder went.
uninstall_from() {
    quiet_uninstall >/dev/null
    settled
    [ ! -e "$1" ] && installs_nothing_anywhere
}

# The longest folder the installer takes, 207 characters: installed, updated (its staged files
# have the longest paths), and uninstalled by the quiet uninstall string started from it.
long_folder_works() {
    local long status
    long=$(printf 'L%.0s' $(seq 204))
    status=$(setup_line "/D=C:\\$long")
    [ "$status" -eq 0 ] || { echo "  install: exit status $status" >&2; return 1; }
    status=$(setup_status)
    [ "$status" -eq 0 ] || { echo "  update: exit status $status" >&2; return 1; }
    [ -f "$WINEPREFIX/drive_c/$long/platforms/qwindows.dll" ] && uninstall_from "$WINEPREFIX/drive_c/$long"
}
check "a 207-character folder: installed, updated, and uninstalled by its string" long_folder_works

# The uninstall string, then at once the installer into the same folder, as a deployment script
# reinstalls: installed, and the uninstaller's clean-up leaves the new installation whole.
reinstall_at_once() {
    local folder="$WINEPREFIX/drive_c/Again/App" status expected
    "$wine" "$setup" /S '/D=C:\Again\App' >/dev/null 2>&1 || return 1
    expected=$(files_of "$folder")
    status=$(quiet_uninstall)
    [ "$status" -eq 0 ] || { echo "  uninstall: exit status $status" >&2; return 1; }
    status=$(setup_status '/D=C:\Again\App')
    [ "$status" -eq 0 ] || { echo "  install: exit status $status" >&2; return 1; }
    settled
    [ "$(files_of "$folder")" = "$expected" ] || { echo "  not whole: $(ls -A "$folder")" >&2; return 1; }
    uninstall_from "$folder"
}
check "uninstalled, then installed at once into the same folder: status 0, every file there" \
    reinstall_at_once

# An update that cannot be completed leaves the earlier installation exactly as it was, files,
# entry and shortcut, with status 6: a file of the earlier installation that cannot be replaced
# (immutable, as root can make it), and a larger version than its drive has room for.
failed_update_keeps_the_earlier() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "  (an immutable file and a small drive of the test's own need root: tried as root)"
        return 0
    fi
    local folder="$WINEPREFIX/drive_c/Held/App" earlier status outcome=0
    "$wine" "$setup" /S '/D=C:\Held\App' >/dev/null 2>&1 || return 1
    earlier=$(installation "$folder")
    chattr +i "$folder/Qt6Gui.dll"
    status=$(setup_status)
    chattr -i "$folder/Qt6Gui.dll"
    [ "$status" -eq 6 ] || { echo "  a file held: exit status $status" >&2; outcome=1; }
    [ "$(installation "$folder")" = "$earlier" ] || { echo "  a file held: changed" >&2; outcome=1; }
    uninstall_from "$folder" || outcome=1

    # The larger version: the same files and 12 MB that do not compress, packed as the build
    # packs the release. The drive holds the earlier installation with less than that to spare.
    local larger="$work/larger/$name" drive="$work/small"
    mkdir -p "$work/larger"
    cp -r "$dist/$name" "$larger"
    head -c 12M /dev/urandom >"$larger/padding.bin"
    local larger_setup="$work/larger/$name-larger-setup.exe"
    "$repository/scripts/windows/installer.sh" "$dist/.." "$larger" "$larger_setup" >/dev/null ||
        return 1
    mkdir -p "$drive"
    mount -t tmpfs -o size=32m tmpfs "$drive" || return 1
    ln -sfn "$drive" "$WINEPREFIX/dosdevices/r:"
    "$wine" "$setup" /S '/D=R:\App' >/dev/null 2>&1 || outcome=1
    earlier=$(installation "$drive/App")
    "$wine" "$larger_setup" /S >/dev/null 2>&1
    status=$?
    [ "$status" -eq 6 ] || { echo "  a full drive: exit status $status" >&2; outcome=1; }
    [ "$(installation "$drive/App")" = "$earlier" ] || { echo "  a full drive: changed" >&2; outcome=1; }
    uninstall_from "$drive/App" || outcome=1
    rm "$WINEPREFIX/dosdevices/r:"
    umount "$drive"
    return $outcome
}
check "an update that fails keeps the earlier installation as it was: status 6" \
    failed_update_keeps_the_earlier

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
