#!/usr/bin/env bash
# Sourced by every script that shows the program on a virtual X display: the run script's VNC
# mode, the screenshots, the end-to-end tests and the start-up benchmark.
#
# start_xvfb DIR        starts a display on a free number, exports DISPLAY, sets xvfb_pid
#                       (its screen: $xvfb_screen, default 1280x1024x24)
# start_window_manager  starts openbox on it, sets wm_pid
# stop_display          ends both
# windows TITLE [ROLE]  ids of the visible windows whose title matches the regular expression
#                       and, if given, whose role (WM_WINDOW_ROLE) is ROLE
# count TITLE [ROLE]
# wait_for TITLE [N [ROLE]]  waits until exactly N (default 1) windows match; prints their ids
#                       (each wait lasts up to $wait_seconds, default 30:
#                       it only bounds a failure, and a start on a loaded
#                       2-core machine has taken over 10 s)
# wait_for_new TITLE ID...   waits for one window of that title that is none of the IDs, for
#                       windows that have no role (a Windows program under Wine)
# wait_active ID        waits until the window manager names the window the active one
# press ID KEYS...      activates the window (focuses it, without a window manager) and types
#                       the keys

# Two displays started at the same moment can race for a number, so a display that does not
# answer is replaced. DIR receives the display number.
start_xvfb() {
    for _ in 1 2 3 4 5; do
        rm -f "$1/display"
        exec 3>"$1/display"
        Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        exec 3>&-
        for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
        DISPLAY=":$(cat "$1/display")"
        export DISPLAY
        xdpyinfo >/dev/null 2>&1 && return 0
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    done
    echo "no virtual display could be started" >&2
    return 1
}

# Returns once openbox has taken the display (it owns the window manager selection). On a loaded
# machine it has been seen to go without a word: it is started again, up to three times.
start_window_manager() {
    for _ in 1 2 3; do
        openbox >/dev/null 2>&1 &
        wm_pid=$!
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null &&
                return 0
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
    done
    echo "  the window manager did not start" >&2
    return 1
}

stop_display() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    wm_pid='' xvfb_pid=''
}

role() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'; }

windows() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        if [ -z "${2:-}" ] || [ "$(role "$id")" = "$2" ]; then
            echo "$id"
        fi
    done
}
count() { windows "$@" | wc -l; }

wait_for() {
    local n=${2:-1}
    for _ in $(seq $((${wait_seconds:-30} * 10))); do
        [ "$(count "$1" "${3:-}")" -eq "$n" ] && { windows "$1" "${3:-}"; return 0; }
        sleep 0.1
    done
    echo "  no $n window(s) named $1${3:+ in the role $3}" >&2
    return 1
}

wait_for_new() {
    local title=$1 id known
    shift
    for _ in $(seq $((${wait_seconds:-30} * 10))); do
        for id in $(windows "$title"); do
            known=false
            for old in "$@"; do [ "$id" = "$old" ] && known=true; done
            $known || { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    echo "  no new window named $title" >&2
    return 1
}

wait_active() {
    for _ in $(seq $((${wait_seconds:-30} * 10))); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    echo "  window $1 never became the active one" >&2
    return 1
}

press() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 ||
        xdotool windowfocus --sync "$id" >/dev/null 2>&1
    sleep 0.2
    xdotool key --clearmodifiers --delay 100 "$@"
}
