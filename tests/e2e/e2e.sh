#!/usr/bin/env bash
# End-to-end tests: the real executable on a virtual X display with a window manager, a private
# home for each case, and a stand-in browser that writes down every address it is handed.
# Usage: e2e.sh path/to/VUVedeRadaradezedArurIvuzevirud
set -u
program=$(realpath "$1")
work=$(mktemp -d)
passed=0
failed=0
pids=()

cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >>"$work/browser.log"
SCRIPT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open"
unset WAYLAND_DISPLAY
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb

MainTitle='^DU Vazavazuder Aror Erovidudad v1\.25$'
BoxTitle='^DU Vazavazuder Aror Erovidudad$'
Download='http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php?page=download-web-page'

fresh_home() {
    export HOME="$work/home-$1"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_RUNTIME_DIR="$HOME/run"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    settings="$XDG_CONFIG_HOME/VUVedeRadaradezedArurIvuzevirud.ini"
    : >"$work/browser.log"
}

start() {
    "$program" >>"$work/program.log" 2>&1 &
    last_pid=$!
    pids+=("$last_pid")
}

windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
count() { windows "$1" | wc -l; }
width() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }

# Waits until exactly n visible windows match (default 1); prints their ids.
wait_for() {
    local n=${2:-1}
    for _ in $(seq 100); do
        [ "$(count "$1")" -eq "$n" ] && { windows "$1"; return 0; }
        sleep 0.1
    done
    echo "  no $n window(s) named $1" >&2
    return 1
}

# Waits for a process to end and checks its exit status.
ended_with() {
    local pid=$1 status=$2
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            local got=$?
            [ "$got" -eq "$status" ] || echo "  exit status $got, expected $status" >&2
            [ "$got" -eq "$status" ]
            return
        fi
        sleep 0.1
    done
    echo "  process $pid still runs" >&2
    return 1
}

press() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    sleep 0.2
    xdotool key --clearmodifiers "$2"
}

stored() { sed -n 's/^Duration=//p' "$settings" 2>/dev/null; }

store() {
    mkdir -p "$(dirname "$settings")"
    printf '[Settings]\nDuration=%s\n' "$1" >"$settings"
}

run_case() {
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "PASS: $name"
    else
        failed=$((failed + 1))
        echo "FAIL: $name"
    fi
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait "${pids[@]}" 2>/dev/null
    pids=()
}

first_start_second_copy_and_exit() {
    fresh_home first
    start
    local first=$last_pid main
    main=$(wait_for "$MainTitle") || return 1
    [ "$(stored)" = "$(date +%F)" ] || { echo "  stored date: $(stored)" >&2; return 1; }

    # A second copy says so and ends; the first keeps its one window.
    start
    local second=$last_pid box
    box=$(wait_for "$BoxTitle") || return 1
    [ "$(count "$MainTitle")" -eq 1 ] || return 1
    press "$box" Return
    ended_with "$second" 0 || return 1

    # Closing the main window brings the topmost promotion window.
    press "$main" alt+F4
    local promotion
    for _ in $(seq 50); do
        promotion=$(windows "$MainTitle")
        [ -n "$promotion" ] && [ "$(width "$promotion")" = 741 ] && break
        sleep 0.1
    done
    [ "$(width "$promotion")" = 741 ] || { echo "  no promotion window" >&2; return 1; }
    [ "$(count "$MainTitle")" -eq 1 ] || return 1
    xprop -id "$promotion" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        { echo "  promotion window not above: $(xprop -id "$promotion" _NET_WM_STATE)" >&2; return 1; }
    kill -0 "$first" || return 1

    # Only the promotion window is left, and still a new copy is refused.
    start
    local third=$last_pid
    box=$(wait_for "$BoxTitle") || return 1
    press "$box" Return
    ended_with "$third" 0 || return 1

    press "$promotion" alt+x
    ended_with "$first" 0
}

promotion_close_box_ends_the_program() {
    fresh_home closebox
    start
    local pid=$last_pid main promotion
    main=$(wait_for "$MainTitle") || return 1
    press "$main" alt+f
    xdotool key x
    sleep 1
    promotion=$(wait_for "$MainTitle") || return 1
    [ "$(width "$promotion")" = 741 ] || return 1
    press "$promotion" alt+F4
    ended_with "$pid" 0
}

killed_copy_does_not_block() {
    fresh_home killed
    start
    wait_for "$MainTitle" >/dev/null || return 1
    kill -9 "$last_pid"
    wait "$last_pid" 2>/dev/null
    start
    wait_for "$MainTitle" >/dev/null || return 1
    sleep 0.5
    [ "$(count "$BoxTitle")" -eq 0 ]
}

simultaneous_starts_leave_one() {
    fresh_home simultaneous
    start
    local a=$last_pid
    start
    local b=$last_pid
    wait_for "$MainTitle" >/dev/null || return 1
    local box
    box=$(wait_for "$BoxTitle") || return 1
    sleep 0.5
    [ "$(count "$MainTitle")" -eq 1 ] || return 1
    press "$box" Return
    # Exactly one of the two ends, with status 0; the other keeps running.
    for _ in $(seq 50); do
        if ! kill -0 "$a" 2>/dev/null; then ended_with "$a" 0 && kill -0 "$b"; return; fi
        if ! kill -0 "$b" 2>/dev/null; then ended_with "$b" 0 && kill -0 "$a"; return; fi
        sleep 0.1
    done
    return 1
}

reminder_yes_opens_the_download_page_first() {
    fresh_home reminder
    store "$(date -d '15 days ago' +%F)"
    start
    local box
    box=$(wait_for "$BoxTitle") || return 1
    [ "$(count "$MainTitle")" -eq 0 ] || { echo "  main window before the answer" >&2; return 1; }
    press "$box" Return
    wait_for "$MainTitle" >/dev/null || return 1
    grep -qxF "$Download" "$work/browser.log" || { echo "  browser got: $(cat "$work/browser.log")" >&2; return 1; }
    [ "$(stored)" = "$(date +%F)" ]
}

quiet_reminder_within_fourteen_days() {
    fresh_home quiet
    local date
    date=$(date -d '14 days ago' +%F)
    store "$date"
    start
    wait_for "$MainTitle" >/dev/null || return 1
    [ "$(count "$BoxTitle")" -eq 0 ] && [ "$(stored)" = "$date" ] && [ ! -s "$work/browser.log" ]
}

garbage_date_heals() {
    fresh_home garbage
    store "not a date"
    start
    wait_for "$MainTitle" >/dev/null || return 1
    [ "$(count "$BoxTitle")" -eq 0 ] || return 1
    [ "$(stored)" = "$(date +%F)" ] || { echo "  stored: $(stored)" >&2; return 1; }
}

referral_reaches_the_browser() {
    fresh_home referral
    start
    local main promotion
    main=$(wait_for "$MainTitle") || return 1
    press "$main" alt+F4
    sleep 1
    promotion=$(wait_for "$MainTitle") || return 1
    [ "$(width "$promotion")" = 741 ] || return 1
    xdotool windowactivate --sync "$promotion" >/dev/null 2>&1
    sleep 0.3
    # Focus starts on Exit; Tab runs through the check button, the name, the submit button,
    # the e-mail, the friend's e-mail and the friend's name.
    xdotool key Tab Tab
    xdotool type --delay 20 'Ann Lee'
    xdotool key Tab Tab
    xdotool type --delay 20 'ann@example.org'
    xdotool key Tab
    xdotool type --delay 20 'bob@example.org'
    xdotool key Tab
    xdotool type --delay 20 'Bob & Co'
    xdotool key alt+n
    local expected='http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php?page=zeze-refer-a-friend&taf1=Ann%20Lee&taf2=ann%40example.org&taf3=Your%20Message%0D%0A&taf4=Bob%20%26%20Co&taf5=bob%40example.org&taf6=http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/'
    for _ in $(seq 50); do
        grep -qxF "$expected" "$work/browser.log" && return 0
        sleep 0.1
    done
    echo "  browser got: $(cat "$work/browser.log")" >&2
    return 1
}

run_case "first start, a second copy refused, exit through the promotion window" first_start_second_copy_and_exit
run_case "the promotion window's close box ends the program" promotion_close_box_ends_the_program
run_case "a killed copy does not block the next start" killed_copy_does_not_block
run_case "two simultaneous starts leave one copy" simultaneous_starts_leave_one
run_case "a reminder 15 days on; Yes opens the download page before the window" reminder_yes_opens_the_download_page_first
run_case "no reminder within 14 days" quiet_reminder_within_fourteen_days
run_case "an unreadable stored date is replaced by today" garbage_date_heals
run_case "a filled referral form reaches the browser" referral_reaches_the_browser

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
