#!/usr/bin/env bash
# The real executable against a broken settings store, a missing or hanging browser, and many
# starts at once. Every time the main window must appear and nothing may crash.
# Usage: faults.sh path/to/VUVedeRadaradezedArurIvuzevirud
source "$(dirname "$0")/lib.sh"

today=$(date +%F)

# Starts the program with the store as the case left it, expects the main window and no
# reminder, and ends the program normally.
starts_and_ends() {
    start
    local pid=$last_pid main
    main=$(wait_for "$MainTitle") || return 1
    [ "$(count "$BoxTitle")" -eq 0 ] || { echo "  a message box appeared" >&2; return 1; }
    exit_normally "$pid" "$main"
}

store_is_a_directory() {
    fresh_home directory
    mkdir -p "$settings"
    starts_and_ends && [ -d "$settings" ]
}

store_cannot_be_read() {
    if [ "$(id -u)" -eq 0 ]; then
        echo "  (as root every file can be read: mode 000 is tried only as another user)"
        return 0
    fi
    fresh_home unreadable
    store "$today"
    chmod 000 "$settings"
    starts_and_ends
}

binary_garbage_heals() {
    fresh_home garbage-bytes
    head -c 65536 "$program" >"$settings"
    starts_and_ends && [ "$(stored)" = "$today" ]
}

empty_file_heals() {
    fresh_home empty
    : >"$settings"
    starts_and_ends && [ "$(stored)" = "$today" ]
}

ten_megabytes_heal() {
    fresh_home big
    { printf '[Settings]\nDuration='; head -c 10485760 /dev/zero | tr '\0' 'x'; } >"$settings"
    starts_and_ends && [ "$(stored)" = "$today" ]
}

malformed_ini_heals() {
    fresh_home malformed
    printf '[Settings\nDuration\n=\n[[[]]\nDuration=%s%%\n\\\n' "$(date -d '20 days ago' +%F)" >"$settings"
    starts_and_ends && [ "$(stored)" = "$today" ]
}

configuration_cannot_be_written() {
    fresh_home readonly-config
    : >"$HOME/not-a-directory"
    export XDG_CONFIG_HOME="$HOME/not-a-directory/config"
    starts_and_ends
}

no_browser_at_all() {
    fresh_home no-browser
    local saved_path=$PATH
    export PATH=/nonexistent
    unset BROWSER
    start
    export PATH=$saved_path BROWSER="$work/bin/xdg-open"
    local pid=$last_pid main
    main=$(wait_for "$MainTitle") || return 1
    press "$main" alt+h
    xdotool key v
    sleep 0.5
    press "$main" alt+d
    sleep 0.5
    [ "$(count "$MainTitle")" -eq 1 ] && [ "$(count "$BoxTitle")" -eq 0 ] || return 1
    exit_normally "$pid" "$main"
}

hanging_browser_does_not_freeze() {
    fresh_home hanging
    printf '#!/bin/sh\nsleep 30\n' >"$work/bin/hang"
    chmod +x "$work/bin/hang"
    mkdir -p "$work/hang-bin"
    cp "$work/bin/hang" "$work/hang-bin/xdg-open"
    local saved_path=$PATH
    export PATH="$work/hang-bin:$PATH" BROWSER="$work/hang-bin/xdg-open"
    start
    export PATH=$saved_path BROWSER="$work/bin/xdg-open"
    local pid=$last_pid main
    main=$(wait_for "$MainTitle") || return 1
    press "$main" alt+d
    # The window answers at once: closing it brings the promotion window.
    exit_normally "$pid" "$main"
}

twenty_simultaneous_starts() {
    fresh_home twenty
    local all=() i
    for i in $(seq 20); do
        start
        all+=("$last_pid")
    done
    wait_for "$MainTitle" >/dev/null || return 1
    local boxes
    boxes=$(wait_for "$BoxTitle" 19) || return 1
    [ "$(count "$MainTitle")" -eq 1 ] || return 1
    for box in $boxes; do press "$box" Return; done
    local ended=0 running=0 pid
    sleep 2
    for pid in "${all[@]}"; do
        if kill -0 "$pid" 2>/dev/null; then
            running=$((running + 1))
        else
            wait "$pid" && ended=$((ended + 1))
        fi
    done
    [ "$ended" -eq 19 ] && [ "$running" -eq 1 ] ||
        { echo "  $ended ended with status 0, $running running" >&2; return 1; }
}

run_case "the store is a directory" store_is_a_directory
run_case "the store cannot be read" store_cannot_be_read
run_case "the store holds binary garbage" binary_garbage_heals
run_case "the store is an empty file" empty_file_heals
run_case "the store is 10 MB" ten_megabytes_heal
run_case "the store is malformed" malformed_ini_heals
run_case "the configuration directory cannot be written" configuration_cannot_be_written
run_case "no browser at all" no_browser_at_all
run_case "a browser that hangs" hanging_browser_does_not_freeze
run_case "twenty simultaneous starts" twenty_simultaneous_starts

finish
