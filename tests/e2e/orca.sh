#!/usr/bin/env bash
# What Orca, the screen reader, speaks to a blind user who takes the quiz and leaves by keyboard
# alone: the real program and the real Orca, headless, on a virtual display, with speech going
# to a synthesiser whose sound goes nowhere, and every utterance read from Orca's debug log.
# Each row presses keys and waits for what Orca must say; a key Orca names aloud (Shift) then
# marks the end of the row, so what was said between can be checked too.
# Usage: orca.sh path/to/VUVedeRadaradezedArurIvuzevirud [path/to/ini_reader]
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
here=$(realpath "$(dirname "$0")")

# A session bus, the accessibility bus, speech-dispatcher with a private configuration, Orca
# and the program, all in the case's process group, which ends with the case. Sets log.
start_orca_and_program() {
    fresh_home "$1"
    store "$(date +%F)"
    # An accessibility bus of an earlier case, named on the display's root window, is gone.
    xprop -root -remove AT_SPI_BUS 2>/dev/null
    local run="$HOME/orca"
    mkdir -p "$run/speechd" "$run/prefs"
    log="$run/orca.log"
    # No sound device: the synthesiser speaks into nothing.
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    printf '%s\n' 'AudioOutputMethod "alsa"' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' \
        'DefaultModule espeak-ng' >"$run/speechd/speechd.conf"
    # Each in a process group of its own, as the case runs with job control: each is ended
    # by stop_orca_and_program.
    session_pids=()
    dbus-daemon --session --nofork --print-address=1 >"$run/bus" 2>/dev/null &
    session_pids+=($!)
    for _ in $(seq 100); do [ -s "$run/bus" ] && break; sleep 0.1; done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$run/bus")
    [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "  no session bus" >&2; return 1; }
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    session_pids+=($!)
    gsettings set org.gnome.desktop.interface toolkit-accessibility true
    speech-dispatcher -s -t 0 -C "$run/speechd" -L "$run" >/dev/null 2>&1 &
    session_pids+=($!)
    /usr/bin/python3 "$here/orca_launch.py" --replace -u "$run/prefs" --debug-file="$log" \
        >"$run/orca.out" 2>&1 &
    session_pids+=($!)
    said=0
    waits_for 'Screen reader on' || { tail -n 5 "$run/orca.out" >&2; return 1; }
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >>"$work/program.log" 2>&1 &
    session_pids+=($!)
    waits_for 'Enter Age text' || return 1
    main=$(wait_for "$MainTitle") || return 1
}

# Ends what start_orca_and_program started, and everything they started in their groups.
# Orca ignores SIGTERM for half a minute: it is killed.
stop_orca_and_program() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill -9 -- "-$pid" 2>/dev/null || kill -9 "$pid" 2>/dev/null
    done
    session_pids=()
}

# Everything Orca has said since the last mark, a line each.
since_mark() { /usr/bin/python3 "$here/orca_speech.py" "$log" "$said" 2>/dev/null; }
mark() { said=$(/usr/bin/python3 "$here/orca_speech.py" "$log" | wc -l); }

# Waits until Orca has said something matching each extended regular expression, in order,
# since the mark. The 60 s limit only bounds a failure: on a loaded machine Orca has taken
# over 15 s to speak.
waits_for() {
    local pattern rest
    for pattern; do
        for _ in $(seq 600); do
            rest=$(since_mark | grep -n -E -m 1 -- "$pattern") && break
            sleep 0.1
        done
        [ -n "${rest:-}" ] || { echo "  Orca never said /$pattern/; it said: $(since_mark | tr '\n' '|')" >&2; return 1; }
        # The next pattern may be in the same utterance.
        said=$((said + ${rest%%:*} - 1))
    done
}

# The names of keys Orca speaks as they are pressed.
KeyNames='tab|left shift|left alt|shift|down|up|return|escape'

# Presses the keys; waits until Orca has said each pattern that follows (in order), or, with
# none, anything but the name of a key; then presses Shift, which Orca names aloud, and prints
# everything else Orca said from the keys to that, a line each.
hear() {
    local keys=$1
    shift
    mark
    local from=$said
    # shellcheck disable=SC2086 # the keys are words
    xdotool key --delay 100 $keys
    if [ $# -gt 0 ]; then
        waits_for "$@" || return 1
    else
        for _ in $(seq 600); do
            [ -n "$(since_mark | grep -v -x -E "$KeyNames")" ] && break
            sleep 0.1
        done
    fi
    mark
    xdotool key Shift_L
    waits_for '^left shift$' || return 1
    /usr/bin/python3 "$here/orca_speech.py" "$log" "$from" | grep -v -x -E "$KeyNames"
}

# One row of the table: its name, the keys, the patterns Orca must say (in order), then "--"
# and patterns it must not. Prints what was said, for the closing note.
row() {
    local name=$1 keys=$2
    shift 2
    local must=() mustnot=() pattern forbidden=false
    for pattern; do
        if [ "$pattern" = -- ]; then
            forbidden=true
        elif $forbidden; then
            mustnot+=("$pattern")
        else
            must+=("$pattern")
        fi
    done
    local heard failed=0
    heard=$(hear "$keys" "${must[@]}") || { echo "  $name: $(printf '%s' "$heard" | tr '\n' '|')" >&2; return 1; }
    printf '  %s: %s\n' "$name" "$(printf '%s' "$heard" | tr '\n' '|')"
    for pattern in "${mustnot[@]}"; do
        printf '%s\n' "$heard" | grep -q -E -- "$pattern" && { echo "  $name: /$pattern/ said" >&2; failed=1; }
    done
    return $failed
}

# How often a pattern occurs in the speech given on standard input.
times() { grep -c -E -- "$1" || true; }

# Each case starts Orca and the program, runs its rows, and ends them whatever happened.
in_orca_session() {
    local status=0
    start_orca_and_program "$1" && "$2" || status=1
    stop_orca_and_program
    return $status
}

quiz_rows() {
    local failed=0
    xdotool key 4 5
    row "Tab onto the sex list" Tab 'Select Sex' 'Male' || failed=1
    row "Down on the sex list" Down 'Female' || failed=1
    row "Up on the sex list" Up 'Male' -- 'Female' || failed=1
    row "Alt+Down on the sex list" alt+Down 'List with 2 items' 'Male' || failed=1
    row "Escape from the opened list" Escape 'Male' || failed=1
    row "where am I (KP_Enter) on the sex list" KP_Enter 'Select Sex' 'Male, 1 of 2' || failed=1
    row "Shift+Tab back into the age box" shift+Tab 'Enter Age' '45' -- '^4 selected' 'Enter Age.*Enter Age' || failed=1
    local heard
    heard=$(hear "Tab shift+Tab" 'Enter Age') || failed=1
    [ "$(printf '%s\n' "$heard" | times 'Enter Age')" -eq 1 ] ||
        { echo "  the age box named more than once: $(printf '%s' "$heard" | tr '\n' '|')" >&2; failed=1; }
    row "Alt+Q on the details page" alt+q 'Question 1 of 6' 'Choose your Current Total' '<160' \
        -- 'layered pane' || failed=1
    row "Down on question 1" Down '160-199' || failed=1
    row "Alt+Q on question 1" alt+q 'Question 2 of 6' 'Choose your Current HDL' '60\+' || failed=1
    row "Alt+Q on question 2" alt+q 'Question 3 of 6' 'Choose your Current LDL' '<130' || failed=1
    row "Alt+Q on question 3" alt+q 'Question 4 of 6' 'Choose Systolic Blood Pressure' '<120' || failed=1
    row "Alt+Q on question 4" alt+q 'Question 5 of 6' 'Do you take Blood Pressure Medicines' 'Yes' || failed=1
    row "Down on question 5" Down 'No' || failed=1
    row "Alt+Q on question 5" alt+q 'Question 6 of 6' 'Do you smoke' 'Yes' || failed=1
    row "Alt+Q on question 6" alt+q 'Your Rori of Having a Heart Attack' || failed=1
    row "Alt+M on the result" alt+m 'Personal Details' 'Enter Age' -- 'layered pane' || failed=1
    return $failed
}

# The menus and the about window: after a command the focus is spoken again, and the stack
# that holds the quiz's pages is no "layered pane" to the user.
menu_rows() {
    local failed=0
    # Each key once the menu has answered the one before: a key pressed before the menu is
    # open is lost.
    row "Alt+H" alt+h 'Online Help' || failed=1
    row "Down in the Help menu" Down 'Visit Us Online' || failed=1
    row "Return: a page opens" Return 'Enter Age' -- 'layered pane' || failed=1
    row "Alt+H again" alt+h 'Online Help' || failed=1
    row "Up to About Software" Up 'About Software' || failed=1
    row "Return: the about window" Return 'dialog' || failed=1
    row "OK in the about window" Return 'Enter Age' -- 'layered pane' || failed=1
    row "Escape from the File menu" "alt+f Escape Escape" 'Exit' 'Enter Age' -- 'layered pane' ||
        failed=1
    # The greyed entry is reached and said to be unavailable, as on Windows.
    row "Right along the menu bar onto Donate" "alt+f Right Right" 'Donate' || failed=1
    row "Right onto the greyed entry" Right 'Make Money Online' 'grayed' || failed=1
    row "Right again, round to File" Right 'Exit' -- 'Make Money' || failed=1
    row "Escape from the menu bar" "Escape Escape" 'Enter Age' -- 'layered pane' || failed=1
    return $failed
}

exit_window_rows() {
    local failed=0
    row "the exit window opens (Alt+F4)" alt+F4 'DU Vazavazuder Aror Erovidudad v1\.25 (dialog|window)' \
        'If you have enjoyed this software' || failed=1
    # Back from a message box, the focused control is spoken and the window's text is not.
    row "Alt+N with the form empty: a message box" alt+n 'alert' 'Please Enter' 'OK push button' ||
        failed=1
    row "OK: back in the exit window" Return 'Exit push button' -- 'If you have enjoyed' 'dialog' ||
        failed=1
    local field heard
    for field in "Your Name" "Your Email Address" "Friend's Email Address" "Friend's Name" "Your Message"; do
        # The fields come in this order; buttons may come between.
        for _ in 1 2 3; do
            heard=$(hear Tab) || return 1
            printf '%s\n' "$heard" | grep -q -F "$field" && break
        done
        printf '  Tab onto %s: %s\n' "$field" "$(printf '%s' "$heard" | tr '\n' '|')"
        if [ "$field" = "Your Message" ]; then
            # The one field whose prompt stays on entry: its name, then the text it holds.
            [ "$heard" = $'Your Message text.\nYour Message.' ] ||
                { echo "  Your Message: not its name and its text" >&2; failed=1; }
        else
            [ "$(printf '%s\n' "$heard" | times "$field")" -eq 1 ] ||
                { echo "  $field not named exactly once" >&2; failed=1; }
        fi
    done
    return $failed
}

case_limit=600
run_case "the quiz by keyboard, as Orca speaks it" in_orca_session quiz quiz_rows
run_case "the exit window by keyboard, as Orca speaks it" in_orca_session exit exit_window_rows
run_case "the menus and the about window, as Orca speaks them" in_orca_session menus menu_rows
finish
