#!/usr/bin/env bash
# End-to-end tests: the real executable on a virtual X display, as a user meets it.
# Usage: e2e.sh path/to/VUVedeRadaradezedArurIvuzevirud
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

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
    promotion=$(wait_for_promotion) || return 1
    xprop -id "$promotion" _NET_WM_STATE | grep _NET_WM_STATE_ABOVE >/dev/null ||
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
    promotion=$(wait_for_promotion) || return 1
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
    # The refusal would come before any window: a main window means the start went on.
    wait_for "$MainTitle" >/dev/null || return 1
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
    # The refused copy shows its box instead of any window, so the count is final.
    box=$(wait_for "$BoxTitle") || return 1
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
    store "$(date -d "$reminder_days days ago" +%F)"
    start
    local box
    box=$(wait_for "$BoxTitle") || return 1
    [ "$(count "$MainTitle")" -eq 0 ] || { echo "  main window before the answer" >&2; return 1; }
    press "$box" Return
    wait_for "$MainTitle" >/dev/null || return 1
    grep -qxF "$Download" "$work/browser.log" || { echo "  browser got: $(cat "$work/browser.log")" >&2; return 1; }
    [ "$(stored)" = "$(date +%F)" ]
}

quiet_reminder_within_the_period() {
    fresh_home quiet
    local date
    date=$(date -d "$((reminder_days - 1)) days ago" +%F)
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
    promotion=$(wait_for_promotion) || return 1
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

# The centre of the window with its frame, as the window manager shows it, against the centre
# of the screen (no panel takes a part of it here): within a pixel.
# The window's frame on the screen, its left, top, right and bottom edges, and the screen's
# width and height.
frame_and_screen() {
    local id=$1 x y w h left right top bottom screen_w screen_h
    eval "$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)/x=\1/p;
        s/^ *Absolute upper-left Y: *\(-*[0-9]*\)/y=\1/p; s/^ *Width: *\([0-9]*\)/w=\1/p;
        s/^ *Height: *\([0-9]*\)/h=\1/p')"
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r screen_w screen_h < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    echo "$((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom)) $screen_w $screen_h"
}

centred_by_frame() {
    local left top right bottom screen_w screen_h
    read -r left top right bottom screen_w screen_h < <(frame_and_screen "$1")
    local dx=$((left + right - screen_w)) dy=$((top + bottom - screen_h))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
        { echo "  frame centre off by $((dx / 2)), $((dy / 2)) pixels" >&2; return 1; }
}

inside_the_screen() {
    local left top right bottom screen_w screen_h
    read -r left top right bottom screen_w screen_h < <(frame_and_screen "$1")
    ((left >= 0 && top >= 0 && right <= screen_w && bottom <= screen_h)) ||
        { echo "  frame from $left,$top to $right,$bottom on a ${screen_w}x$screen_h screen" >&2; return 1; }
}

# The window manager frames a window a moment after it maps: tries for up to five seconds and
# reports the last try.
settles() {
    for _ in $(seq 50); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    "$@"
}

windows_are_centred_by_their_frames() {
    fresh_home centred
    store "$(date +%F)"
    start
    local pid=$last_pid main promotion
    main=$(wait_for "$MainTitle") || return 1
    settles centred_by_frame "$main" || return 1
    press "$main" alt+F4
    promotion=$(wait_for_promotion) || return 1
    settles centred_by_frame "$promotion" || return 1
    press "$promotion" alt+x
    ended_with "$pid" 0
}

# Twice the scale on 1280 by 1024 pixels, and 144 DPI (as a desktop sets it, Xft.dpi) on 1024 by
# 768: the exit window is wider than either screen at its designed size. Every window's frame
# lies inside the screen.
windows_fit_the_screen() {
    fresh_home "fit-$1"
    store "$(date +%F)"
    if [ "$1" = scale ]; then
        export QT_SCALE_FACTOR=2
    else
        mkdir "$work/display-$1"
        xvfb_screen=1024x768x24 start_xvfb "$work/display-$1" && start_window_manager || return 1
        xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144\n')"
    fi
    start
    local pid=$last_pid main promotion
    main=$(wait_for "$MainTitle") || return 1
    settles inside_the_screen "$main" || return 1
    press "$main" alt+F4
    promotion=$(wait_for_promotion) || return 1
    settles inside_the_screen "$promotion" || return 1
    if [ -n "${RORI_FIT_SCREENSHOTS:-}" ]; then
        import -window root "$RORI_FIT_SCREENSHOTS-$1.png"
    fi
    press "$promotion" alt+x
    ended_with "$pid" 0
}

# --help and --version answer without a display, and touch neither the lock nor the settings.
help_and_version() {
    fresh_home options
    local out
    out=$(env -u DISPLAY "$program" --version) &&
        [ "$out" = "VUVedeRadaradezedArurIvuzevirud 1.25" ] ||
        { echo "  --version: $out" >&2; return 1; }
    out=$(env -u DISPLAY "$program" --help) || return 1
    [ "$(printf '%s\n' "$out" | sed -n 2p)" = "DU Vazavazuder Aror Erovidudad: a desktop health quiz that adds up the risk of a heart attack in the next ten years." ] &&
        printf '%s\n' "$out" | grep -x '  -v, --version  Displays version information.' >/dev/null &&
        printf '%s\n' "$out" | grep -x '  -h, --help     Displays help on commandline options.' >/dev/null ||
        { echo "  --help: $out" >&2; return 1; }
    # The usage lists exactly the spellings answered, the same on every system.
    [ "$(printf '%s\n' "$out" | grep -c '^  -')" -eq 2 ] || { echo "  --help: $out" >&2; return 1; }
    [ "$(env -u DISPLAY "$program" -v)" = "VUVedeRadaradezedArurIvuzevirud 1.25" ] &&
        [ "$(env -u DISPLAY "$program" -h)" = "$out" ] || return 1
    [ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] && [ -z "$(ls -A "$XDG_CONFIG_HOME")" ]
}

# Qt's own options, and spellings of help the program does not answer, have no effect: the
# program starts as usual, under its own title.
other_arguments_start_the_program() {
    fresh_home qt-options
    store "$(date +%F)"
    "$program" -title Foo -reverse -vh '/?' '-?' --help-all >>"$work/program.log" 2>&1 &
    local pid=$! main
    main=$(wait_for "$MainTitle") || return 1
    [ "$(count '^Foo$')" -eq 0 ] || { echo "  -title took effect" >&2; return 1; }
    exit_normally "$pid" "$main"
}

# Return held down on the banner link, with the X server's own key repeat rather than Qt's
# synthetic events: one page for each hold, however the repeats reach the program. Six holds.
held_key_opens_one_page() {
    fresh_home held-key
    store "$(date +%F)"
    start
    local pid=$last_pid main hold
    main=$(wait_for "$MainTitle") || return 1
    # From the age box: the sex list, the quiz button, the banner.
    press "$main" Tab Tab Tab
    for hold in 1 2 3 4 5 6; do
        xdotool keydown Return
        sleep 2
        xdotool keyup Return
        for _ in $(seq 100); do
            [ "$(wc -l <"$work/browser.log")" -ge "$hold" ] && break
            sleep 0.1
        done
        answers "$main" || return 1
        [ "$(wc -l <"$work/browser.log")" -eq "$hold" ] ||
            { echo "  hold $hold: $(wc -l <"$work/browser.log") pages in all" >&2; return 1; }
    done
    exit_normally "$pid" "$main"
}

run_case "--help and --version without a display" help_and_version
run_case "Qt's options and other arguments start the program as usual" other_arguments_start_the_program
run_case "first start, a second copy refused, exit through the promotion window" first_start_second_copy_and_exit
run_case "the promotion window's close box ends the program" promotion_close_box_ends_the_program
run_case "a killed copy does not block the next start" killed_copy_does_not_block
run_case "two simultaneous starts leave one copy" simultaneous_starts_leave_one
run_case "a reminder $reminder_days days on; Yes opens the download page before the window" reminder_yes_opens_the_download_page_first
run_case "no reminder $((reminder_days - 1)) days on" quiet_reminder_within_the_period
run_case "an unreadable stored date is replaced by today" garbage_date_heals
run_case "a filled referral form reaches the browser" referral_reaches_the_browser
run_case "the windows are centred by their frames" windows_are_centred_by_their_frames
run_case "every window fits a 1280 by 1024 screen at twice the scale" windows_fit_the_screen scale
run_case "every window fits a 1024 by 768 screen at 144 DPI" windows_fit_the_screen dpi

run_case "a key held down opens one page" held_key_opens_one_page
finish
