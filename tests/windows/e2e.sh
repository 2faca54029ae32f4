#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine on a virtual display with a window manager:
# the portable folder starts and stores the date in the registry, a second start is refused,
# the installer installs silently for the user, the installed program starts, and the
# uninstaller removes what was installed and keeps the stored date.
# Usage: e2e.sh build-windows/dist      (RORI_WINEPREFIX: the Wine prefix the test command made;
#                                        RORI_SCREENSHOT: where to save the main window, if set)
set -u
dist=$(realpath "$1")
name=VUVedeRadaradezedArurIvuzevirud
title='DU Vazavazuder Aror Erovidudad'
MainTitle="^$title v1\\.25\$"
BoxTitle="^$title\$"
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

source "$(dirname "$0")/../../scripts/display.sh"
cleanup() {
    /usr/lib/wine/wineserver -k 2>/dev/null
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"
start_window_manager

# Runs the condition given as text and counts it under the current label.
check() {
    if eval "$1"; then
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

label="the executable is a windowed program with its version, manifest and icon"
exe=$dist/$name/$name.exe
resources() {
    x86_64-w64-mingw32-objdump -p "$exe" | grep -q 'Subsystem.*(Windows GUI)' &&
        strings -el "$exe" | grep -qx 'ProductVersion' && strings -el "$exe" | grep -qx '1.25' &&
        strings "$exe" | grep -q 'PerMonitorV2' &&
        x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.rsrc'
}
check resources

label="every shipped binary is stripped, and the licences ship beside them"
stripped() {
    local binary
    while IFS= read -r binary; do
        ! x86_64-w64-mingw32-objdump -h "$binary" | grep -q ' \.debug_' &&
            [ -z "$(x86_64-w64-mingw32-nm "$binary" 2>/dev/null | head -n 1)" ] ||
            { echo "  not stripped: $binary" >&2; return 1; }
    done < <(find "$dist/$name" -name '*.exe' -o -name '*.dll')
    local listing
    listing=$(unzip -Z1 "$dist/$name-1.25-windows-x64.zip")
    for licence in NOTICE.txt Qt.txt GCC-runtime.txt MinGW-w64-runtime-and-winpthreads.txt \
        LGPL-3.txt GPL-3.txt; do
        grep -qx "$name/licences/$licence" <<<"$listing" ||
            { echo "  $licence is not in the zip" >&2; return 1; }
    done
}
check stripped

label="the installer's version information names its file and the program's copyright"
installer_version() {
    local setup=$dist/$name-1.25-setup.exe
    strings -el "$setup" | grep -qx "$name-1.25-setup.exe" &&
        strings -el "$setup" | grep -qx 'Copyright 2026 Dezezuve. All rights reserved; free of charge to use.' &&
        strings -el "$exe" | grep -qx 'Copyright 2026 Dezezuve. All rights reserved; free of charge to use.' &&
        strings "$setup" | grep -q '<dpiAware[^>]*>true</dpiAware>'
}
check installer_version

label="--version and --help answer in a message box, as a windowed program does, and end"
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
check options

# The portable folder: nothing but what is in it is needed.
"$wine" "$dist/$name/$name.exe" >>"$work/program.log" 2>&1 &
first=$!
label="the portable program shows its main window"
main=$(wait_for "$MainTitle") && sleep 1
check '[ -n "$main" ]'
if [ -n "${RORI_SCREENSHOT:-}" ] && [ -n "$main" ]; then
    import -window "$(xdotool search --name "$MainTitle" | head -n 1)" "$RORI_SCREENSHOT"
fi

label="the first run stores today's date in the registry"
check '[ "$(stored_date)" = "$(date +%F)" ]'

label="the installer refuses to run beside the program: silently, status 2 and nothing installed"
"$wine" "$dist/$name-1.25-setup.exe" /S >/dev/null 2>&1
status=$?
check '[ "$status" -eq 2 ] && [ -z "$(find "$WINEPREFIX/drive_c/users" -path "*/Programs/$name" -print -quit)" ] &&
    ! "$wine" reg query "HKCU\\$uninstall_key" >/dev/null 2>&1'

label="a second start says the program is running and ends"
"$wine" "$dist/$name/$name.exe" >>"$work/program.log" 2>&1 &
second=$!
box=$(wait_for "$BoxTitle") && press "$box" Return
check 'gone "$second"'

label="the main window closes into the promotion window, whose Exit ends the program"
ended() {
    press "$main" alt+F4
    local promotion
    promotion=$(wait_for_width "$MainTitle" 741) || return 1
    press "$promotion" alt+x
    gone "$first"
}
check ended

label="the installer installs silently for the user"
"$wine" "$dist/$name-1.25-setup.exe" /S >/dev/null 2>&1
installed=$(find "$WINEPREFIX/drive_c/users" -path "*/AppData/Local/Programs/$name/$name.exe" \
    -print -quit)
shortcut=$(find "$WINEPREFIX/drive_c/users" -name "$title.lnk" -print -quit)
check '[ -n "$installed" ] && [ -n "$shortcut" ] &&
    [ -f "$(dirname "$installed")/platforms/qwindows.dll" ]'

label="the uninstall entry gives the size, the home page and the folder"
check '[ "$(uninstall_value EstimatedSize)" != "" ] && [ "$(($(uninstall_value EstimatedSize)))" -gt 10000 ] &&
    [ "$(uninstall_value URLInfoAbout)" = "https://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/" ] &&
    [ "$(uninstall_value HelpLink)" = "https://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/" ] &&
    [ -n "$(uninstall_value InstallLocation)" ]'

label="the installed program starts"
"$wine" "$installed" >>"$work/program.log" 2>&1 &
third=$!
main=$(wait_for "$MainTitle")
check '[ -n "$main" ]'

# What the install left, to tell that a refused step changed nothing.
state() {
    (cd "$(dirname "$installed")" && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
    "$wine" reg query "HKCU\\$uninstall_key" 2>/dev/null | tr -d '\r'
    ls "$shortcut"
}
before=$(state)

label="an update refuses to run beside the installed program: status 2 and nothing changed"
"$wine" "$dist/$name-1.25-setup.exe" /S >/dev/null 2>&1
status=$?
check '[ "$status" -eq 2 ] && [ "$(state)" = "$before" ]'

label="the uninstaller refuses to run beside the program: status 2 and nothing removed"
# _?= runs the uninstaller in place, so that its exit status is the one seen here.
"$wine" "$(dirname "$installed")/Uninstall.exe" /S "_?=$(drive_c_path "$(dirname "$installed")")" >/dev/null 2>&1
status=$?
check '[ "$status" -eq 2 ] && [ "$(state)" = "$before" ]'

kill "$third" 2>/dev/null
/usr/lib/wine/wineserver -k 2>/dev/null
sleep 1

label="a copy killed a moment ago does not keep the next start from running"
"$wine" "$installed" >>"$work/program.log" 2>&1 &
fourth=$!
main=$(wait_for "$MainTitle")
check '[ -n "$main" ] && [ "$(count "$BoxTitle")" -eq 0 ]'
kill "$fourth" 2>/dev/null
/usr/lib/wine/wineserver -k 2>/dev/null
sleep 1

label="the uninstaller removes what was installed and keeps the stored date"
folder=$(dirname "$installed")
"$wine" "$folder/Uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 100); do [ -e "$folder" ] || break; sleep 0.2; done
check '[ ! -e "$folder" ] && [ ! -e "$shortcut" ] && [ -n "$(stored_date)" ]'

label="an update goes where the program was installed, a folder of the user's own"
custom="$WINEPREFIX/drive_c/Tools/Rori"
"$wine" "$dist/$name-1.25-setup.exe" /S "/D=C:\\Tools\\Rori" >/dev/null 2>&1
first_install=$?
"$wine" "$dist/$name-1.25-setup.exe" /S >/dev/null 2>&1
second_install=$?
check '[ "$first_install" -eq 0 ] && [ "$second_install" -eq 0 ] && [ -f "$custom/$name.exe" ] &&
    [ -z "$(find "$WINEPREFIX/drive_c/users" -path "*/Programs/$name" -print -quit)" ] &&
    [ "$(uninstall_value InstallLocation)" = "C:\\Tools\\Rori" ]'
"$wine" "$custom/Uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 100); do [ -e "$custom" ] || break; sleep 0.2; done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
