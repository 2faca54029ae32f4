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

label="the installed program starts"
"$wine" "$installed" >>"$work/program.log" 2>&1 &
third=$!
main=$(wait_for "$MainTitle")
check '[ -n "$main" ]'
kill "$third" 2>/dev/null
/usr/lib/wine/wineserver -k 2>/dev/null
sleep 1

label="the uninstaller removes what was installed and keeps the stored date"
folder=$(dirname "$installed")
"$wine" "$folder/Uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 100); do [ -e "$folder" ] || break; sleep 0.2; done
check '[ ! -e "$folder" ] && [ ! -e "$shortcut" ] && [ -n "$(stored_date)" ]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
