#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine on a virtual display with a window manager:
# the portable folder starts and stores the date in the registry, a second start is refused,
# the installer installs silently for the user, the installed program starts, and the
# uninstaller removes what was installed and keeps the stored date.
# Usage: e2e.sh build-windows/dist      (RORI_WINEPREFIX: the Wine prefix the test command made;
#                                        RORI_SCREENSHOT: where to save the main window, if set)
set -uo pipefail
dist=$(realpath "$1")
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

# What deployment tools run: the entry's quiet uninstall string, a quoted program and its
# arguments, started as a process is started; prints its exit status.
quiet_uninstall() {
    local command program arguments
    command=$(uninstall_value QuietUninstallString)
    [[ $command == \"* ]] || { echo 255; return; }
    program=${command#\"}
    program=${program%%\"*}
    read -r -a arguments <<<"${command#\"$program\"}"
    "$wine" "$program" "${arguments[@]}" >/dev/null 2>&1
    echo $?
}
refused_uninstall() {
    local status
    status=$(quiet_uninstall)
    [ "$status" -eq 2 ] || { echo "  exit status $status" >&2; return 1; }
    unchanged
}
check "the quiet uninstall string refuses to run beside the program: status 2, nothing removed" \
    refused_uninstall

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

# A restart as Windows makes one: every process of the session ends, the uninstaller's included,
# and only then does the boot carry out the removals left for it. Booting at once may race the
# server's release of the uninstaller's file, or land in the server's shutdown and fail at once.
# What the boot was to do, and its warnings, go to restart.log.
restart() {
    "$wine" reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
        /v PendingFileRenameOperations >"$work/restart.log" 2>&1
    /usr/lib/wine/wineserver -w
    WINEDEBUG=warn+wineboot "$wine" wineboot -r >>"$work/restart.log" 2>&1
}

# The quiet uninstall string returns once the program is removed, with status 0. Run in place,
# the uninstaller's own file cannot go while it runs: it and the folder go at the next restart.
uninstalled() {
    local folder status
    folder=$(dirname "$installed")
    status=$(quiet_uninstall)
    [ "$status" -eq 0 ] || { echo "  exit status $status" >&2; return 1; }
    [ ! -e "$folder" ] || [ "$(ls -A "$folder")" = Uninstall.exe ] ||
        { echo "  left when it returned: $(ls -A "$folder")" >&2; return 1; }
    [ ! -e "$shortcut" ] && [ -n "$(stored_date)" ] &&
        ! "$wine" reg query "HKCU\\$uninstall_key" >/dev/null 2>&1 || return 1
    local booted=0
    restart || booted=$?
    removed "$folder" || {
        echo "  left after a restart (status $booted): $(ls -A "$folder"); the boot's log:" >&2
        sed 's/^/    /' "$work/restart.log" >&2
        return 1
    }
}
check "the quiet uninstall string waits for the removal, keeps the stored date, status 0" \
    uninstalled

update_in_place() {
    local custom="$WINEPREFIX/drive_c/Tools/Rori"
    "$wine" "$setup" /S '/D=C:\Tools\Rori' >/dev/null 2>&1 || return 1
    "$wine" "$setup" /S >/dev/null 2>&1 || return 1
    local outcome=0
    [ -f "$custom/$name.exe" ] &&
        [ -z "$(find "$WINEPREFIX/drive_c/users" -path "*/Programs/$name" -print -quit)" ] &&
        [ "$(uninstall_value InstallLocation)" = 'C:\Tools\Rori' ] || outcome=1
    "$wine" "$custom/Uninstall.exe" /S >/dev/null 2>&1
    removed "$custom"
    return "$outcome"
}
check "an update goes where the program was installed, a folder of the user's own" update_in_place

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
