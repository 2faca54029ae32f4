#!/usr/bin/env bash
# Shared by the end-to-end scripts: a virtual X display with a window manager, a private home
# for each case, a stand-in browser that writes down every address it is handed, and helpers.
# Source it with the program's path as $1 and the INI reader's as $2. Cases return non-zero
# to fail, so no set -e.
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
passed=0
failed=0

# Scripts that need more cleaning up add to this list.
cleanup_paths=("$work")
cleanup() {
    stop_display
    wait 2>/dev/null
    rm -rf "${cleanup_paths[@]}"
}
trap cleanup EXIT

# shellcheck source=scripts/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/display.sh"
start_xvfb "$work" || exit 1
start_window_manager || exit 1

mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >>"$work/browser.log"
SCRIPT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open"
unset WAYLAND_DISPLAY
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb

# What the build says of the program (its title, the period of its reminder...), for the
# scripts that source this file: the windows are found by their titles, and the cases that
# test a title compare it with the text they expect.
# shellcheck source=scripts/identity.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/identity.sh"
# The build folder: the program's parent, unless the caller names it (an installed program).
build_dir=${build_dir:-$(dirname "$program")/..}
as_pattern() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[].[*^$\\]/\\&/g')"; }
# shellcheck disable=SC2034
MainTitle=$(as_pattern "$(identity window_title "$build_dir")") || exit 1
# shellcheck disable=SC2034
BoxTitle=$(as_pattern "$(identity title "$build_dir")") || exit 1
# shellcheck disable=SC2034
reminder_days=$(identity reminder_days "$build_dir") || exit 1
# shellcheck disable=SC2034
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
    # shellcheck disable=SC2034 # read by the cases
    last_pid=$!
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

# The stored date as Qt's own INI reader reads the settings file (tests/support/ini_reader, the
# scripts' second argument).
ini_reader=${2:+$(realpath "$2")}
stored() { "$ini_reader" "$settings" Settings/Duration 2>/dev/null; }

store() {
    mkdir -p "$(dirname "$settings")"
    printf '[Settings]\nDuration=%s\n' "$1" >"$settings"
}

# Runs one case in its own process group, with a hard time limit: a hang fails the case and
# never the run. Whatever the case started is killed with it.
case_limit=60
run_case() {
    local name=$1
    shift
    # RORI_CASES, a regular expression, picks cases by name when working on a few.
    [[ $name =~ ${RORI_CASES:-.} ]] || return 0
    set -m
    ("$@") &
    local case_pid=$! status
    set +m
    for _ in $(seq $((case_limit * 10))); do
        kill -0 "$case_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$case_pid" 2>/dev/null; then
        echo "  still running after $case_limit s" >&2
        kill -9 -- "-$case_pid" 2>/dev/null
        wait "$case_pid" 2>/dev/null
        status=1
    else
        wait "$case_pid"
        status=$?
        kill -9 -- "-$case_pid" 2>/dev/null
    fi
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "PASS: $name"
    else
        failed=$((failed + 1))
        echo "FAIL: $name"
    fi
}

# Waits until the promotion window (same title as the main window) is the only window of that
# title; prints its id.
wait_for_promotion() {
    local id
    for _ in $(seq 50); do
        id=$(windows "$MainTitle")
        [ -n "$id" ] && [ "$(echo "$id" | wc -l)" -eq 1 ] && [ "$(role "$id")" = promotionWindow ] &&
            { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "  no promotion window" >&2
    return 1
}

# Closes the main window, then the promotion window, and checks the exit status is 0: a
# sanitizer report would change it.
exit_normally() {
    local pid=$1 main=$2 promotion
    press "$main" alt+F4
    promotion=$(wait_for_promotion) || return 1
    press "$promotion" alt+x
    ended_with "$pid" 0
}

# Starts the program with a date that keeps the reminder quiet and closes its main window:
# sets pid and promotion, the promotion window's id.
open_promotion() {
    store "$(date +%F)"
    start
    pid=$last_pid
    local main
    main=$(wait_for "$MainTitle") || return 1
    press "$main" alt+F4
    promotion=$(wait_for_promotion)
}

# Shows that the program has handled every key sent to it so far: the about window, asked for
# now, opens and closes again. Call it before checking that something did not happen.
answers() {
    local main=$1 about
    press "$main" alt+h a
    about=$(wait_for "$MainTitle" 1 aboutDialog) || return 1
    press "$about" Escape
    wait_for "$MainTitle" 0 aboutDialog >/dev/null
}

# Puts text on the clipboard, and returns once it can be pasted.
to_clipboard() {
    # Explicitly from this function's input: a command in the background reads nothing otherwise.
    # It serves a few requests: the check below takes one, and a paste may take two.
    xclip -selection clipboard -loops 5 <&0 &
    for _ in $(seq 50); do
        [ -n "$(xclip -o -selection clipboard 2>/dev/null | head -c 1)" ] && return 0
        sleep 0.1
    done
    echo "  nothing on the clipboard" >&2
    return 1
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
