#!/usr/bin/env bash
# The real executable against a broken settings store, a missing or hanging browser, and many
# starts at once. Every time the main window must appear and nothing may crash.
# Usage: faults.sh path/to/VUVedeRadaradezedArurIvuzevirud
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# Today's date, asked where it is used: a run may pass midnight.
today() { date +%F; }

# Expects the main window of the copy started last and no reminder, and ends the program
# normally.
shows_quietly_and_ends() {
    local pid=$last_pid main
    main=$(wait_for "$MainTitle") || return 1
    [ "$(count "$BoxTitle")" -eq 0 ] || { echo "  a message box appeared" >&2; return 1; }
    exit_normally "$pid" "$main"
}

# Starts the program with the store as the case left it.
starts_and_ends() {
    start
    shows_quietly_and_ends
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
    store "$(today)"
    chmod 000 "$settings"
    starts_and_ends
}

# Binary garbage (the program's own bytes) without quotes or backslashes: the date is added,
# and Qt's INI reader reads it. The same garbage after a quote that is never closed: that
# reader would take a date added to it as part of the garbage, so the file stays as it is.
binary_garbage() {
    fresh_home garbage-bytes
    head -c 65536 "$program" | tr -d '"\\' >"$settings"
    starts_and_ends && [ "$(stored)" = "$(today)" ] || { echo "  no date read after the garbage" >&2; return 1; }
    fresh_home garbage-open-quote
    { printf 'x="'; head -c 65536 "$program" | tr -d '"\\'; } >"$settings"
    local before
    before=$(sha256sum <"$settings")
    starts_and_ends && [ "$(sha256sum <"$settings")" = "$before" ]
}

empty_file_heals() {
    fresh_home empty
    : >"$settings"
    starts_and_ends && [ "$(stored)" = "$(today)" ]
}

# A file far larger than the program writes is left unread and untouched.
ten_megabytes_stay_unread() {
    fresh_home big
    { printf '[Settings]\nDuration='; head -c 10485760 /dev/zero | tr '\0' 'x'; } >"$settings"
    local before
    before=$(sha256sum <"$settings")
    starts_and_ends && [ "$(sha256sum <"$settings")" = "$before" ]
}

malformed_ini_heals() {
    fresh_home malformed
    printf '[Settings\nDuration\n=\n[[[]]\nDuration=%s%%\n\\\n' "$(date -d "$((reminder_days + 5)) days ago" +%F)" >"$settings"
    starts_and_ends && [ "$(stored | tail -n 1)" = "$(today)" ]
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
    press "$main" alt+d
    answers "$main" || return 1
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
    local all=()
    for _ in $(seq 20); do
        start
        all+=("$last_pid")
    done
    wait_for "$MainTitle" >/dev/null || return 1
    local boxes
    boxes=$(wait_for "$BoxTitle" 19) || return 1
    [ "$(count "$MainTitle")" -eq 1 ] || return 1
    for box in $boxes; do press "$box" Return; done
    local ended=0 running=0 pid
    # Nineteen end; then the count is final.
    for _ in $(seq 100); do
        running=0
        for pid in "${all[@]}"; do kill -0 "$pid" 2>/dev/null && running=$((running + 1)); done
        [ "$running" -le 1 ] && break
        sleep 0.1
    done
    running=0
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

store_is_a_fifo() {
    fresh_home fifo
    mkfifo "$settings"
    starts_and_ends && [ -p "$settings" ]
}

store_links_to_a_device() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "  (only root can make a device node: tried as root)"
        return 0
    fi
    fresh_home device
    # The null device, made inside the test's own folder.
    mknod "$HOME/null" c 1 3
    ln -s "$HOME/null" "$settings"
    starts_and_ends && [ -c "$HOME/null" ] && [ -L "$settings" ]
}

# Saves lock the folder itself, so no name beside the file takes part: a directory where a lock
# file would stand changes nothing. A first run, so a save is due at once.
settings_lock_is_a_directory() {
    fresh_home settings-lock
    mkdir "$settings.lock"
    starts_and_ends && [ "$(stored)" = "$(today)" ] && [ -d "$settings.lock" ]
}

instance_lock_is_a_directory() {
    fresh_home instance-lock
    mkdir "$XDG_RUNTIME_DIR/VUVedeRadaradezedArurIvuzevirud.lock"
    starts_and_ends
}

# Runs the program in a private mount namespace where the runtime folder is read-only, since
# root writes through any mode.
runtime_folder_is_read_only() {
    fresh_home readonly-runtime
    store "$(today)"
    if [ "$(id -u)" -eq 0 ]; then
        unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2"' \
            sh "$XDG_RUNTIME_DIR" "$program" >>"$work/program.log" 2>&1 &
        last_pid=$!
    else
        chmod 500 "$XDG_RUNTIME_DIR"
        start
    fi
    shows_quietly_and_ends
}

# Neither HOME nor XDG_CONFIG_HOME: the home folder comes from the user database. The program
# runs as a throw-away user known only to a private mount namespace, whose home is a folder of
# this test, so even a faulty program can write nowhere else.
home_is_unset() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "  (a throw-away user needs root: tried as root)"
        return 0
    fi
    fresh_home no-home
    local uid=47011 user_home="$HOME/user"
    mkdir -p "$user_home/run"
    chown -R "$uid:$uid" "$user_home"
    chmod 700 "$user_home/run"
    chmod o+x "$work" "$HOME"
    cp /etc/passwd "$HOME/passwd"
    echo "rori-test:x:$uid:$uid::$user_home:/bin/sh" >>"$HOME/passwd"
    unshare -m sh -c 'mount --bind "$1" /etc/passwd && shift && exec "$@"' sh "$HOME/passwd" \
        setpriv --reuid "$uid" --regid "$uid" --clear-groups \
        env -u HOME -u XDG_CONFIG_HOME XDG_RUNTIME_DIR="$user_home/run" "$program" \
        >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends || return 1
    [ "$(sed -n 's/^Duration=//p' "$user_home/.config/VUVedeRadaradezedArurIvuzevirud.ini")" = "$(today)" ]
}

config_home_is_relative() {
    fresh_home relative
    mkdir "$HOME/cwd"
    cd "$HOME/cwd" || return 1
    export XDG_CONFIG_HOME=relative
    starts_and_ends || return 1
    [ ! -e "$HOME/cwd/relative" ] &&
        [ "$(sed -n 's/^Duration=//p' "$HOME/.config/VUVedeRadaradezedArurIvuzevirud.ini")" = "$(today)" ]
}

# The clock past the year 9999, where a date has no yyyy-MM-dd text: a first run stores nothing.
clock_past_9999() {
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        # libfaketime deadlocks in AddressSanitizer's start-up; the unit tests cover this
        # under the sanitizers.
        echo "  (libfaketime and AddressSanitizer do not mix: tried in the gcc build)"
        return 0
    fi
    fresh_home far-future
    local library
    library=$(find /usr/lib -name libfaketime.so.1 | head -n 1)
    [ -n "$library" ] || { echo "  libfaketime is missing" >&2; return 1; }
    LD_PRELOAD=$library FAKETIME=+2913000d FAKETIME_DONT_FAKE_MONOTONIC=1 start
    local pid=$last_pid main
    main=$(wait_for "$MainTitle") || return 1
    exit_normally "$pid" "$main" || return 1
    ! grep -q '^Duration=$' "$settings" 2>/dev/null
}

# Fills the promotion window's referral form (name, e-mail, friend's e-mail, friend's name),
# pastes the clipboard into the message and submits. The message is cut to what the address
# carries alone, so with the other fields the address is too long: the box that asks for a
# shorter message must come, and is answered.
submit_pasted_referral() {
    press "$promotion" Tab Tab
    xdotool type --delay 20 "$1"
    xdotool key Tab Tab
    xdotool type --delay 20 "$2"
    xdotool key Tab
    xdotool type --delay 20 "$3"
    xdotool key Tab
    xdotool type --delay 20 "$4"
    xdotool key Tab ctrl+v alt+n
    local box
    box=$(wait_for "$BoxTitle") || return 1
    press "$box" Return
    wait_for "$BoxTitle" 0 >/dev/null
}

# A referral message longer than one argument may be: no browser can be started, and nothing
# that was typed may reach the program's output.
long_referral_stays_private() {
    fresh_home long-referral
    open_promotion || return 1
    head -c 140000 /dev/zero | tr '\0' 'm' | to_clipboard || return 1
    submit_pasted_referral Zedsecretname zed@secretmail.example amy@friend.example Amy || return 1
    # Then a message short enough: its address reaching the browser shows that the long one,
    # sent first, reached none. The access key leaves the focus in the message.
    press "$promotion" ctrl+a
    xdotool type --delay 20 Hi
    xdotool key alt+n
    for _ in $(seq 50); do [ -s "$work/browser.log" ] && break; sleep 0.1; done
    press "$promotion" alt+x
    ended_with "$pid" 0 || return 1
    [ "$(wc -l <"$work/browser.log")" -eq 1 ] && grep -q 'taf3=Hi&' "$work/browser.log" ||
        { echo "  the browser got: $(cut -c1-200 "$work/browser.log")" >&2; return 1; }
    ! grep -q -e Zedsecretname -e secretmail -e mmmmmmmm "$work/program.log" ||
        { echo "  the referral reached the program's output" >&2; return 1; }
}

# Without a session bus D-Bus would start one for the program, which outlives it.
no_session_bus() {
    fresh_home no-bus
    store "$(today)"
    unset DBUS_SESSION_BUS_ADDRESS
    # Only this case's processes count: whatever the program starts inherits this mark.
    export RORI_CASE="no-bus-$$-$RANDOM"
    local mark="RORI_CASE=$RORI_CASE" pid
    starts_and_ends || return 1
    local left=()
    for pid in $(pgrep -x dbus-daemon) $(pgrep -x dbus-launch); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -x "$mark" >/dev/null && left+=("$pid")
    done
    unset RORI_CASE
    [ "${#left[@]}" -eq 0 ] || { echo "  D-Bus processes left: ${left[*]}" >&2; return 1; }
}

# A user of the case's own, known to nobody (no user database entry is needed), with a home
# inside this test's folder: sets other_user and user_home. The case may put files there first.
other_user=47020
new_other_user() {
    other_user=$((other_user + 1))
    user_home="$HOME/user-$other_user"
    mkdir -p "$user_home/.config" "$user_home/run"
    chmod 700 "$user_home/run"
    chmod o+x "$work" "$HOME"
}

# Runs a command as that user.
as_other_user() {
    chown -R "$other_user:$other_user" "$user_home"
    setpriv --reuid "$other_user" --regid "$other_user" --clear-groups \
        env HOME="$user_home" XDG_CONFIG_HOME="$user_home/.config" \
        XDG_RUNTIME_DIR="$user_home/run" "$@"
}

needs_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    echo "  ($1 needs root: tried as root)"
    return 1
}

# A full disk when the date is written: the old file stays byte for byte, nothing beside it.
disk_full_keeps_the_file() {
    needs_root "a small file system of the test's own" || return 0
    fresh_home disk-full
    local out="$HOME/after" before='[Window]
Left=10
; keep me
[Settings]
Duration=
'
    mkdir "$out"
    # In a private mount namespace: a small tmpfs over the configuration folder, filled up; the
    # program runs, then what it left is copied out.
    unshare -m sh -c '
        config=$1 out=$2 program=$3 before=$4
        mount -t tmpfs -o size=64k tmpfs "$config" || exit 1
        printf "%s" "$before" >"$config/VUVedeRadaradezedArurIvuzevirud.ini"
        dd if=/dev/zero of="$config/filler" bs=4096 2>/dev/null
        "$program"
        status=$?
        rm "$config/filler"
        cp -a "$config/." "$out/"
        exit $status' sh "$XDG_CONFIG_HOME" "$out" "$program" "$before" \
        >>"$work/program.log" 2>&1 &
    local pid=$!
    local main
    main=$(wait_for "$MainTitle") || return 1
    exit_normally "$pid" "$main" || return 1
    [ "$(cat "$out/VUVedeRadaradezedArurIvuzevirud.ini"; echo x)" = "${before}x" ] ||
        { echo "  the file changed: $(ls -la "$out"; od -c "$out"/*.ini | head)" >&2; return 1; }
    [ "$(ls -A "$out")" = VUVedeRadaradezedArurIvuzevirud.ini ] ||
        { echo "  left beside it: $(ls -A "$out")" >&2; return 1; }
}

# Rewriting the date changes that one line; a byte-order mark, comments of both kinds and other
# sections stay.
rewrite_keeps_the_rest() {
    fresh_home keeps-the-rest
    printf '\xEF\xBB\xBF# mine\r\n[Window]\r\nLeft=10\r\n\r\n[Settings]\r\n; why\r\nDuration=\r\nZoom=2\r\n' \
        >"$settings"
    starts_and_ends || return 1
    local expected
    expected=$(printf '\xEF\xBB\xBF# mine\r\n[Window]\r\nLeft=10\r\n\r\n[Settings]\r\n; why\r\nDuration=%s\r\nZoom=2\r\nx' "$(today)")
    [ "$(cat "$settings"; echo x)" = "$expected" ] ||
        { echo "  the file now reads: $(od -c "$settings" | head -n 5)" >&2; return 1; }
}

# A gigabyte, sparse: the window comes at once and the program's memory stays small.
huge_file_is_not_loaded() {
    fresh_home huge
    store "$(today)"
    truncate -s 1G "$settings"
    start
    local pid=$last_pid main
    main=$(wait_seconds=5 wait_for "$MainTitle") || return 1
    local peak
    peak=$(sed -n 's/^VmHWM:[^0-9]*\([0-9]*\).*/\1/p' "/proc/$pid/status")
    [ "$peak" -lt 204800 ] || { echo "  peak memory $peak kB" >&2; return 1; }
    exit_normally "$pid" "$main" && [ "$(stat -c %s "$settings")" -eq 1073741824 ]
}

# A megabyte pasted into the referral message: cut to what the address carries, and the window
# answers at once.
huge_paste_keeps_the_window_responsive() {
    fresh_home huge-paste
    open_promotion || return 1
    head -c 1000000 /dev/zero | tr '\0' 'm' | to_clipboard || return 1
    # Exit, the visit button, the name, submit, the e-mail, the friend's e-mail, the friend's
    # name, then the message.
    press "$promotion" Tab Tab Tab Tab Tab Tab Tab ctrl+a ctrl+v
    # A window frozen by the paste would never take this.
    press "$promotion" alt+x
    wait_seconds=5 ended_with "$pid" 0
}

# Standard error on a pipe whose reader has gone, and a library that writes a warning there.
stderr_nobody_reads() {
    fresh_home closed-stderr
    store "$(today)"
    local reader
    exec {reader}> >(:)
    local gone=$!
    for _ in $(seq 50); do kill -0 "$gone" 2>/dev/null || break; sleep 0.1; done
    FONTCONFIG_FILE="$HOME/no-such-fonts.conf" "$program" 2>&"$reader" >/dev/null &
    last_pid=$!
    exec {reader}>&-
    shows_quietly_and_ends
}

# No display to be had: one line on standard error and exit status 1, without a core dump.
no_display() {
    fresh_home no-display
    store "$(today)"
    local how status line
    for how in "env -u DISPLAY -u WAYLAND_DISPLAY" "env DISPLAY=:9999" \
        "env QT_QPA_PLATFORM=nonesuch" "env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-77"; do
        line=$($how "$program" 2>&1 >/dev/null)
        status=$?
        [ "$status" -eq 1 ] || { echo "  $how: status $status" >&2; return 1; }
        [ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] &&
            [[ $line == "VUVedeRadaradezedArurIvuzevirud: cannot start without a display: "* ]] ||
            { echo "  $how said: $line" >&2; return 1; }
    done
    [ ! -e "$settings.lock" ] && [ "$(stored)" = "$(today)" ]
}

# At the limit on a user's processes no thread can start: the program says so and ends, without
# keeping the instance lock; the next start, with room, runs.
thread_limit() {
    needs_root "another user" || return 0
    fresh_home thread-limit
    local status line
    new_other_user
    line=$(as_other_user prlimit --nproc=2 "$program" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || { echo "  status $status" >&2; return 1; }
    [ "$line" = "VUVedeRadaradezedArurIvuzevirud: cannot start: the threads it needs cannot be started (the limit on the user's processes is reached)" ] ||
        { echo "  it said: $line" >&2; return 1; }
    as_other_user "$program" >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends
}

# A file size limit of 0: the write fails like any failed write, and start-up goes on.
file_size_limit() {
    fresh_home file-size
    prlimit --fsize=0 "$program" >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends && [ ! -s "$settings" ]
}

# A home whose name is not valid UTF-8: nothing stored, and no look-alike folder made.
# A home whose name is not valid UTF-8: the date goes into that very folder, and no look-alike
# folder is made beside it.
home_not_utf8() {
    fresh_home not-utf8
    local home
    home="$HOME/caf"$'\xE9'
    mkdir "$home"
    HOME=$home XDG_CONFIG_HOME='' "$program" >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends || return 1
    # Qt's reader cannot be handed that name either: it reads a copy.
    cp "$home/.config/VUVedeRadaradezedArurIvuzevirud.ini" "$settings" &&
        [ "$(stored)" = "$(today)" ] && [ "$(find "$HOME" -maxdepth 1 -name 'caf*' | wc -l)" -eq 1 ]
}

# Without a runtime folder another user's lock in the shared temporary folder does not count;
# the lock goes to a private folder of the user's own.
others_lock_in_shared_temporary_folder() {
    needs_root "other users" || return 0
    fresh_home shared-temporary
    local shared="$HOME/tmp"
    mkdir -m 1777 "$shared"
    printf '1\nVUVedeRadaradezedArurIvuzevirud\n%s\n' "$(hostname)" \
        >"$shared/VUVedeRadaradezedArurIvuzevirud.lock"
    chown 47019:47019 "$shared/VUVedeRadaradezedArurIvuzevirud.lock"
    new_other_user
    as_other_user env -u XDG_RUNTIME_DIR TMPDIR="$shared" "$program" \
        >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends || return 1
    [ "$(stat -c '%a %u' "$shared/VUVedeRadaradezedArurIvuzevirud-$other_user")" = "700 $other_user" ]
}

# A read-only settings file of a user who cannot write through it: the reminder learns that the
# date was not stored, and opens no page.
read_only_store_opens_no_page() {
    needs_root "another user" || return 0
    fresh_home read-only
    local old
    old=$(date -d "$((reminder_days + 5)) days ago" +%F)
    new_other_user
    local file="$user_home/.config/VUVedeRadaradezedArurIvuzevirud.ini"
    printf '[Settings]\nDuration=%s\n' "$old" >"$file"
    as_other_user chmod 444 "$file"
    as_other_user "$program" >>"$work/program.log" 2>&1 &
    local pid=$! box main
    box=$(wait_for "$BoxTitle") || return 1
    press "$box" Return
    main=$(wait_for "$MainTitle") || return 1
    exit_normally "$pid" "$main" || return 1
    [ ! -s "$work/browser.log" ] || { echo "  a page was opened" >&2; return 1; }
    grep -qx "Duration=$old" "$file"
}

# A FIFO, a link to an endless device, or a sparse gigabyte at a lock's path: the lock library
# opens and reads the path before it looks at it, and would block or fill the memory. The
# window comes at once, with the memory of an ordinary start. $1: the instance lock, or the
# settings file's lock on a first run, when a save is due at once.
odd_lock_paths() {
    local which=$1 what path pid main peak
    for what in fifo zero huge; do
        fresh_home "lock-$which-$what"
        if [ "$which" = instance ]; then
            store "$(today)"
            path="$XDG_RUNTIME_DIR/VUVedeRadaradezedArurIvuzevirud.lock"
        else
            path="$settings.lock"
        fi
        case $what in
        fifo) mkfifo "$path" ;;
        zero) ln -s /dev/zero "$path" ;;
        huge) truncate -s 1G "$path" ;;
        esac
        start
        pid=$last_pid
        main=$(wait_for "$MainTitle") || { echo "  $what: no window" >&2; return 1; }
        peak=$(sed -n 's/^VmHWM:[^0-9]*\([0-9]*\).*/\1/p' "/proc/$pid/status")
        [ "$peak" -lt 204800 ] || { echo "  $what: peak memory $peak kB" >&2; return 1; }
        exit_normally "$pid" "$main" || return 1
    done
}
odd_instance_lock_paths() { odd_lock_paths instance; }
odd_settings_lock_paths() { odd_lock_paths settings; }

# A runtime folder others can write to, and no bus named: another user's socket named "bus"
# there, which notes every connection and never answers, is not taken for the session bus.
others_bus_is_not_used() {
    needs_root "another user" || return 0
    fresh_home others-bus
    store "$(today)"
    local shared="$HOME/shared-run"
    mkdir -m 1777 "$shared"
    new_other_user
    chown "$other_user" "$user_home"
    listen_as_other_user "$shared/bus" "$user_home/bus.log" &
    for _ in $(seq 50); do [ -S "$shared/bus" ] && break; sleep 0.1; done
    [ -S "$shared/bus" ] || { echo "  no socket" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS='' XDG_RUNTIME_DIR=$shared QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends || return 1
    [ ! -e "$user_home/bus.log" ] || { echo "  the program connected to the other user's socket" >&2; return 1; }
}

# Files as Qt's own INI reader reads them: after the program stores today's date, the reader
# sees the date where it looks for it, every other key as before, and one [Settings] section.
# Each row: a name, then the file (printf escapes).
ini_read_as_qt_reads_it() {
    local name text before after
    while IFS='|' read -r name text; do
        fresh_home "ini-$name"
        printf '%b' "$text" >"$settings"
        before=$("$ini_reader" "$settings" | grep -v '^Settings/Duration=')
        starts_and_ends || return 1
        after=$("$ini_reader" "$settings" | grep -v '^Settings/Duration=')
        [ "$after" = "$before" ] && [ "$(stored)" = "$(today)" ] &&
            [ "$(grep -c '^\[Settings\]' "$settings")" -le 1 ] ||
            { echo "  $name: now $(od -c "$settings" | head -n 8)" >&2; return 1; }
    done <<'ROWS'
a comment after another section's name|[Other] ; mine\nDuration=5000\n
a continued line|[Settings]\nNote=first\\\nDuration=2026-01-01\nZoom=2\n
lines that end in CR alone|[Other]\rA=1\r[Settings]\rZoom=2\r
a quoted value over two lines|[Settings]\nNote="a\nDuration=b"\n
a form feed before the section's header|[Other]\nDuration=5000\n\f[Settings]\nDuration=x\n
a vertical tab and a form feed before '='|[Settings]\nDuration\v=\nZoom\f=2\n
two byte-order marks|\xef\xbb\xbf\xef\xbb\xbf[Settings]\nDuration=\nZoom=2\n
ROWS
}

# One 65,536-byte section name over 10,000 short keys: 95 KB that QSettings would take seconds
# and gigabytes to read, as each key carries the whole name. The bytes' shape is judged first:
# the window comes at once, with the memory of any start, and the file stays as it was.
costly_file_is_not_read() {
    fresh_home costly-shape
    { printf '['; head -c 65536 /dev/zero | tr '\0' s; printf ']\n'; seq -f 'k%g=' 10000; } >"$settings"
    local before pid main peak
    before=$(sha256sum <"$settings")
    start
    pid=$last_pid
    main=$(wait_for "$MainTitle") || return 1
    peak=$(sed -n 's/^VmHWM:[^0-9]*\([0-9]*\).*/\1/p' "/proc/$pid/status")
    [ "$peak" -lt 204800 ] || { echo "  peak memory $peak kB" >&2; return 1; }
    exit_normally "$pid" "$main" && [ "$(sha256sum <"$settings")" = "$before" ]
}

# A comment after the section's name, and a date 42 days old: the reminder comes, and the new
# date goes into that section.
commented_section_reminds() {
    fresh_home commented-section
    printf '[Settings] ; last reminder\nDuration=%s\n' "$(date -d '42 days ago' +%F)" >"$settings"
    start
    local pid=$last_pid box main
    box=$(wait_for "$BoxTitle") || return 1
    press "$box" n
    main=$(wait_for "$MainTitle") || return 1
    exit_normally "$pid" "$main" || return 1
    [ "$(stored)" = "$(today)" ] && [ "$(grep -c '^\[Settings\]' "$settings")" -eq 1 ]
}

# A file just under the 1 MiB the program reads, with no date: the date would take it past
# that, so it is not written, and the file stays as it was.
no_write_past_what_is_read() {
    fresh_home nearly-a-megabyte
    { printf '[Other]\nA='; head -c $((1048560 - 11)) /dev/zero | tr '\0' 'x'; printf '\n'; } >"$settings"
    local before
    before=$(sha256sum <"$settings")
    [ "$(stat -c %s "$settings")" -eq 1048560 ] || return 1
    starts_and_ends && [ "$(sha256sum <"$settings")" = "$before" ]
}

# Root runs the program on another account's file: its owner, group, mode and extended
# attributes stay. A read-only file is not written at all.
keeps_owner_and_mode() {
    needs_root "another account's file" || return 0
    local mode
    for mode in 640 4755 444; do
        fresh_home "owner-$mode"
        printf '[Settings]\nDuration=\n' >"$settings"
        chown games:games "$settings"
        chmod "$mode" "$settings"
        local attribute=''
        /usr/bin/python3 -c 'import os, sys; os.setxattr(sys.argv[1], "user.rori", b"kept")' \
            "$settings" 2>/dev/null && attribute=kept
        starts_and_ends || return 1
        [ "$(stat -c '%U:%G %a' "$settings")" = "games:games $mode" ] ||
            { echo "  $mode: now $(stat -c '%U:%G %a' "$settings")" >&2; return 1; }
        if [ "$mode" = 444 ]; then
            [ -z "$(stored)" ] || { echo "  the read-only file was written" >&2; return 1; }
        else
            [ "$(stored)" = "$(today)" ] || { echo "  $mode: stored $(stored)" >&2; return 1; }
        fi
        [ -z "$attribute" ] || [ "$(/usr/bin/python3 -c 'import os, sys; print(os.getxattr(sys.argv[1], "user.rori").decode())' "$settings")" = kept ] ||
            { echo "  $mode: the extended attribute is gone" >&2; return 1; }
    done
}

# Another user's link at the settings file's path, in a configuration folder anyone can write
# to, leads nowhere: the file it names stays as it was. The user's own link in a private folder
# is followed.
planted_link_is_not_followed() {
    needs_root "another user" || return 0
    fresh_home planted-link
    printf 'export A=1\n' >"$HOME/.profile"
    local before
    before=$(sha256sum <"$HOME/.profile")
    chmod 777 "$XDG_CONFIG_HOME"
    ln -s "$HOME/.profile" "$settings"
    chown -h 47019:47019 "$settings"
    starts_and_ends || return 1
    [ "$(sha256sum <"$HOME/.profile")" = "$before" ] ||
        { echo "  the link was followed: $(cat "$HOME/.profile")" >&2; return 1; }
    fresh_home own-link
    printf '[Settings]\nDuration=\n' >"$HOME/kept.ini"
    ln -s "$HOME/kept.ini" "$settings"
    starts_and_ends && [ -L "$settings" ] && [ "$(stored)" = "$(today)" ]
}

# Without a runtime folder, another user has taken the name of the user's folder in the shared
# temporary folder first: the lock goes to the user's cache folder, and the guard still holds.
temporary_lock_folder_taken() {
    needs_root "other users" || return 0
    fresh_home taken-temporary
    local shared="$HOME/tmp"
    mkdir -m 1777 "$shared"
    new_other_user
    mkdir -m 700 "$shared/VUVedeRadaradezedArurIvuzevirud-$other_user"
    chown 47019:47019 "$shared/VUVedeRadaradezedArurIvuzevirud-$other_user"
    printf '[Settings]\nDuration=%s\n' "$(today)" >"$user_home/.config/VUVedeRadaradezedArurIvuzevirud.ini"
    as_other_user env -u XDG_RUNTIME_DIR TMPDIR="$shared" "$program" >>"$work/program.log" 2>&1 &
    local first=$! main box
    main=$(wait_for "$MainTitle") || return 1
    as_other_user env -u XDG_RUNTIME_DIR TMPDIR="$shared" "$program" >>"$work/program.log" 2>&1 &
    local second=$!
    box=$(wait_for "$BoxTitle") || return 1
    press "$box" Return
    ended_with "$second" 0 || return 1
    [ "$(count "$MainTitle")" -eq 1 ] || return 1
    exit_normally "$first" "$main" || return 1
    [ "$(stat -c '%a %u' "$user_home/.cache/VUVedeRadaradezedArurIvuzevirud")" = "700 $other_user" ]
}

# The configuration folder, missing, is made private to the user.
configuration_folder_is_private() {
    fresh_home private-config
    rm -r "$XDG_CONFIG_HOME"
    (umask 022 && starts_and_ends) || return 1
    [ "$(stat -c %a "$XDG_CONFIG_HOME")" = 700 ] && [ "$(stored)" = "$(today)" ]
}

# A message of 15,000 Chinese characters: cut to what the address carries, and with the other
# fields filled the address is still too long, so the user is told (a message box) instead of
# nothing happening.
long_chinese_message_is_told() {
    fresh_home chinese-message
    open_promotion || return 1
    /usr/bin/python3 -c 'print("\u674e" * 15000, end="")' | to_clipboard || return 1
    submit_pasted_referral Ann ann@example.org zoe@example.org Zoe || return 1
    press "$promotion" alt+x
    ended_with "$pid" 0 && [ ! -s "$work/browser.log" ]
}

# Started through a link of another name, the program is still itself: a second copy is refused
# and the date goes to the program's own file.
started_through_a_link() {
    fresh_home link-name
    ln -s "$program" "$HOME/quizlink"
    start
    local first=$last_pid main box
    main=$(wait_for "$MainTitle") || return 1
    "$HOME/quizlink" >>"$work/program.log" 2>&1 &
    local second=$!
    box=$(wait_for "$BoxTitle") || return 1
    press "$box" Return
    ended_with "$second" 0 || return 1
    exit_normally "$first" "$main" || return 1
    [ ! -e "$XDG_CONFIG_HOME/quizlink.ini" ] && [ "$(stored)" = "$(today)" ]
}

# As the other user, exchanges two names over and over (renameat2 with RENAME_EXCHANGE), as
# fast as the system allows, until killed: what a name leads to changes between any two steps
# of the program.
swap_as_other_user() {
    exec setpriv --reuid "$other_user" --regid "$other_user" --clear-groups /usr/bin/python3 -c '
import ctypes, sys
libc = ctypes.CDLL(None, use_errno=True)
first, second = (name.encode() for name in sys.argv[1:3])
while True:
    libc.renameat2(-100, first, -100, second, 2)
' "$1" "$2"
}

# Starts the program with the environment given as NAME=VALUE arguments, waits for its main
# window (the date is stored before it shows), and kills it; returns once its window is gone.
start_and_kill() {
    env "$@" "$program" >>"$work/program.log" 2>&1 &
    local pid=$!
    wait_for "$MainTitle" >/dev/null || { kill -9 "$pid"; return 1; }
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
    wait_for "$MainTitle" 0 >/dev/null
}

# Runs the program as often as a swap took to succeed before, each time in a new folder with a
# swap going on: $1 the number of starts, $2 a function that makes the folder $3 and prints
# the environment and the two names to exchange, $4 a check after each start.
starts_under_swaps() {
    local starts=$1 prepare=$2 base=$3 check=$4 i swapper setup
    for i in $(seq "$starts"); do
        setup=$("$prepare" "$base-$i") || return 1
        local -a environment names
        read -r -a environment <<<"$(sed -n 1p <<<"$setup")"
        read -r -a names <<<"$(sed -n 2p <<<"$setup")"
        swap_as_other_user "${names[0]}" "${names[1]}" &
        swapper=$!
        start_and_kill "${environment[@]}" || { kill "$swapper"; echo "  start $i: no window" >&2; return 1; }
        kill "$swapper"
        wait "$swapper" 2>/dev/null
        "$check" "$base-$i" || { echo "  start $i" >&2; return 1; }
    done
}

profile_unchanged() {
    [ "$(sha256sum <"$HOME/.profile")" = "$profile_sum" ] ||
        { echo "  .profile now: $(head -c 200 "$HOME/.profile")" >&2; return 1; }
}

# A settings file with no date (a save is due) at $1, large, as a file the program reads may
# be, which widens the time between any two of its steps.
large_undated_file() {
    { printf '[Settings]\nDuration=\nNote='; head -c 900000 /dev/zero | tr '\0' x; echo; } >"$1"
}

# Forty starts, each with a folder that $1 makes and a swap going on: the user's .profile never
# changes. $2: the case's home.
profile_survives_swaps() {
    needs_root "another user" || return 0
    fresh_home "$2"
    printf 'export A=1\n' >"$HOME/.profile"
    profile_sum=$(sha256sum <"$HOME/.profile")
    new_other_user
    starts_under_swaps 40 "$1" "$HOME/shared" profile_unchanged
}

# A configuration folder anyone can write to, the settings file, and the other user's link to
# the user's .profile beside it.
folder_with_planted_link() {
    local folder=$1
    mkdir -m 777 "$folder"
    large_undated_file "$folder/VUVedeRadaradezedArurIvuzevirud.ini"
    ln -s "$HOME/.profile" "$folder/planted"
    chown -h "$other_user:$other_user" "$folder/planted"
    echo "XDG_CONFIG_HOME=$folder"
    echo "$folder/VUVedeRadaradezedArurIvuzevirud.ini $folder/planted"
}

# Another user keeps exchanging the settings file with a link to the user's .profile: whatever
# the name leads to when, the program never writes through the link.
swapped_file_leads_nowhere() { profile_survives_swaps folder_with_planted_link swapped-file; }

# The configuration folder, in a folder anyone can write to, exchanged with the other user's
# link to a folder of theirs, where the settings file's name is a link to the user's .profile.
folder_beside_a_planted_folder() {
    local parent=$1
    mkdir -m 777 "$parent"
    mkdir -m 700 "$parent/config"
    large_undated_file "$parent/config/VUVedeRadaradezedArurIvuzevirud.ini"
    mkdir "$parent-trap"
    ln -s "$HOME/.profile" "$parent-trap/VUVedeRadaradezedArurIvuzevirud.ini"
    ln -s "$parent-trap" "$parent/planted"
    chown -h "$other_user:$other_user" "$parent-trap" "$parent-trap/"* "$parent/planted"
    echo "XDG_CONFIG_HOME=$parent/config"
    echo "$parent/config $parent/planted"
}

swapped_folder_leads_nowhere() {
    profile_survives_swaps folder_beside_a_planted_folder swapped-folder
}

# Root runs the program with the other user's home (as sudo -E does); that user keeps
# exchanging their settings file with a link to a file only root may read.
users_home_for_root() {
    local home=$1
    mkdir -p "$home/.config"
    printf '[Settings]\nDuration=\n' >"$home/.config/VUVedeRadaradezedArurIvuzevirud.ini"
    ln -s "$HOME/root-only" "$home/.config/planted"
    chown -R -h "$other_user:$other_user" "$home"
    chmod o+x "$home"
    echo "HOME=$home XDG_CONFIG_HOME="
    echo "$home/.config/VUVedeRadaradezedArurIvuzevirud.ini $home/.config/planted"
}

root_only_unchanged() {
    [ "$(sha256sum <"$HOME/root-only")" = "$root_only_sum" ] ||
        { echo "  the root-only file now: $(head -c 200 "$HOME/root-only")" >&2; return 1; }
    [ -z "$(find "$1" -uid 0)" ] || { echo "  root's files left: $(find "$1" -uid 0)" >&2; return 1; }
}

roots_run_in_a_users_home() {
    needs_root "another user" || return 0
    fresh_home root-in-users-home
    printf 'secret\n' >"$HOME/root-only"
    chmod 600 "$HOME/root-only"
    root_only_sum=$(sha256sum <"$HOME/root-only")
    new_other_user
    starts_under_swaps 12 users_home_for_root "$HOME/user" root_only_unchanged
}

# The other user's FIFO exchanged with the settings file: the program never waits on it.
folder_with_planted_fifo() {
    local folder=$1
    mkdir -m 777 "$folder"
    printf '[Settings]\nDuration=\n' >"$folder/VUVedeRadaradezedArurIvuzevirud.ini"
    mkfifo "$folder/planted"
    chown "$other_user:$other_user" "$folder/planted"
    echo "XDG_CONFIG_HOME=$folder"
    echo "$folder/VUVedeRadaradezedArurIvuzevirud.ini $folder/planted"
}

swapped_fifo_never_blocks() {
    needs_root "another user" || return 0
    fresh_home swapped-fifo
    new_other_user
    starts_under_swaps 20 folder_with_planted_fifo "$HOME/shared" true
}

# A runtime folder whose parent anyone can write to, exchanged with the other user's link to a
# folder of theirs with a socket named bus, which notes every connection.
runtime_beside_a_planted_folder() {
    local parent=$1
    mkdir -m 777 "$parent"
    mkdir -m 700 "$parent/run"
    # In the background, away from the output that the caller reads.
    listen_on "$parent/run/bus" "$parent.ours.log" >/dev/null 2>&1 &
    mkdir "$parent-trap"
    chown "$other_user:$other_user" "$parent-trap"
    listen_as_other_user "$parent-trap/bus" "$parent-trap/connections" >/dev/null 2>&1 &
    ln -s "$parent-trap" "$parent/planted"
    chown -h "$other_user:$other_user" "$parent/planted"
    for _ in $(seq 100); do [ -S "$parent/run/bus" ] && [ -S "$parent-trap/bus" ] && break; sleep 0.1; done
    echo "XDG_RUNTIME_DIR=$parent/run DBUS_SESSION_BUS_ADDRESS= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"
    echo "$parent/run $parent/planted"
}

# A socket at $1 that accepts and holds every connection, noting each in the file $2.
listen_on() {
    exec /usr/bin/python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)
    with open(sys.argv[2], "a") as log:
        log.write("connected\n")
' "$1" "$2"
}

# The same, as the other user.
listen_as_other_user() {
    exec setpriv --reuid "$other_user" --regid "$other_user" --clear-groups \
        bash -c "$(declare -f listen_on)"'; listen_on "$1" "$2"' bash "$1" "$2"
}

not_connected_to_the_trap() {
    [ ! -e "$1-trap/connections" ] || { echo "  connected to the other user's socket" >&2; return 1; }
}

swapped_runtime_folder_is_not_used() {
    needs_root "another user" || return 0
    fresh_home swapped-runtime
    store "$(today)"
    new_other_user
    starts_under_swaps 12 runtime_beside_a_planted_folder "$HOME/shared" not_connected_to_the_trap
}

# A save lock left behind by a copy killed during a save, and at the name beside it that a lock
# library opens to remove a stale lock, a FIFO or a link to an endless device: the window comes
# at once, with the memory of any start, and the date is stored.
stale_save_lock_and_odd_removal_lock() {
    local what pid main peak
    for what in fifo zero; do
        fresh_home "stale-save-lock-$what"
        printf '99999999\nVUVedeRadaradezedArurIvuzevirud\n%s\n' "$(hostname)" >"$settings.lock"
        touch -d '1 hour ago' "$settings.lock"
        case $what in
        fifo) mkfifo "$settings.lock.rmlock" ;;
        zero) ln -s /dev/zero "$settings.lock.rmlock" ;;
        esac
        start
        pid=$last_pid
        main=$(wait_for "$MainTitle") || { echo "  $what: no window" >&2; return 1; }
        peak=$(sed -n 's/^VmHWM:[^0-9]*\([0-9]*\).*/\1/p' "/proc/$pid/status")
        [ "$peak" -lt 204800 ] || { echo "  $what: peak memory $peak kB" >&2; return 1; }
        exit_normally "$pid" "$main" || return 1
        [ "$(stored)" = "$(today)" ] || { echo "  $what: stored '$(stored)'" >&2; return 1; }
    done
}

# Root runs the program with the other user's home, which has no configuration folder yet:
# nothing of root's is left there, and the user's own start stores the date.
root_leaves_nothing_in_a_users_home() {
    needs_root "another user" || return 0
    fresh_home root-leaves-nothing
    new_other_user
    rm -r "$user_home/.config"
    chown -R "$other_user:$other_user" "$user_home"
    HOME=$user_home XDG_CONFIG_HOME='' "$program" >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends || return 1
    [ -z "$(find "$user_home" -uid 0)" ] ||
        { echo "  root's files left: $(find "$user_home" -uid 0)" >&2; return 1; }
    as_other_user env XDG_CONFIG_HOME= "$program" >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends || return 1
    settings="$user_home/.config/VUVedeRadaradezedArurIvuzevirud.ini"
    [ "$(stored)" = "$(today)" ]
}

# The user's settings file in a group the user is not in: the group cannot be kept, the date is
# stored all the same, with the user's own group.
group_that_cannot_be_kept() {
    needs_root "another user" || return 0
    fresh_home foreign-group
    new_other_user
    local file="$user_home/.config/VUVedeRadaradezedArurIvuzevirud.ini"
    printf '[Settings]\nDuration=\n' >"$file"
    chown -R "$other_user:$other_user" "$user_home"
    chgrp games "$file"
    chmod 664 "$file"
    setpriv --reuid "$other_user" --regid "$other_user" --clear-groups \
        env HOME="$user_home" XDG_CONFIG_HOME="$user_home/.config" \
        XDG_RUNTIME_DIR="$user_home/run" "$program" >>"$work/program.log" 2>&1 &
    last_pid=$!
    shows_quietly_and_ends || return 1
    settings=$file
    [ "$(stored)" = "$(today)" ] && [ "$(stat -c '%u:%g %a' "$file")" = "$other_user:$other_user 664" ] ||
        { echo "  stored '$(stored)', now $(stat -c '%u:%g %a' "$file")" >&2; return 1; }
}

# Two starts, the second refused: $@ runs the program.
second_start_is_refused() {
    "$@" >>"$work/program.log" 2>&1 &
    local first=$! main box
    main=$(wait_for "$MainTitle") || return 1
    "$@" >>"$work/program.log" 2>&1 &
    local second=$!
    box=$(wait_for "$BoxTitle") || { kill "$second"; return 1; }
    press "$box" Return
    ended_with "$second" 0 || return 1
    [ "$(count "$MainTitle")" -eq 1 ] || return 1
    exit_normally "$first" "$main"
}

# A runtime folder and a temporary folder whose names are not valid UTF-8: a second start is
# refused, and no look-alike folder is made beside either.
runtime_folder_not_utf8() {
    fresh_home runtime-not-utf8
    store "$(today)"
    local runtime="$HOME/run"$'\xE9' temporary="$HOME/tmp"$'\xE9'
    mkdir -m 700 "$runtime"
    mkdir -m 1777 "$temporary"
    XDG_RUNTIME_DIR=$runtime TMPDIR=$temporary second_start_is_refused "$program" || return 1
    [ "$(find "$HOME" -maxdepth 1 -name 'run*' | wc -l)" -eq 2 ] &&
        [ "$(find "$HOME" -maxdepth 1 -name 'tmp*' | wc -l)" -eq 1 ] ||
        { echo "  now: $(ls "$HOME")" >&2; return 1; }
}

# A home whose name is not valid UTF-8, no runtime folder, and another user has taken the name
# of the user's folder in the shared temporary folder: the lock goes to the cache folder of
# that very home, and a second start is refused.
home_not_utf8_and_temporary_folder_taken() {
    needs_root "other users" || return 0
    fresh_home not-utf8-taken
    local shared="$HOME/tmp"
    mkdir -m 1777 "$shared"
    new_other_user
    mkdir -m 700 "$shared/VUVedeRadaradezedArurIvuzevirud-$other_user"
    chown 47019:47019 "$shared/VUVedeRadaradezedArurIvuzevirud-$other_user"
    local home="$user_home/caf"$'\xE9'
    mkdir -p "$home/.config"
    printf '[Settings]\nDuration=%s\n' "$(today)" >"$home/.config/VUVedeRadaradezedArurIvuzevirud.ini"
    chown -R "$other_user:$other_user" "$user_home"
    second_start_is_refused setpriv --reuid "$other_user" --regid "$other_user" --clear-groups \
        env -u XDG_RUNTIME_DIR HOME="$home" XDG_CONFIG_HOME= TMPDIR="$shared" "$program" || return 1
    [ "$(stat -c '%a %u' "$home/.cache/VUVedeRadaradezedArurIvuzevirud")" = "700 $other_user" ]
}

run_case "the store is a directory" store_is_a_directory
run_case "the store is a FIFO" store_is_a_fifo
run_case "the store links to a device node" store_links_to_a_device
run_case "the settings lock path is a directory" settings_lock_is_a_directory
run_case "the instance lock path is a directory" instance_lock_is_a_directory
run_case "the runtime folder is read-only" runtime_folder_is_read_only
run_case "HOME and XDG_CONFIG_HOME unset" home_is_unset
run_case "XDG_CONFIG_HOME is relative" config_home_is_relative
run_case "the clock is past the year 9999" clock_past_9999
run_case "a referral message over 128 KiB" long_referral_stays_private
run_case "no D-Bus session bus" no_session_bus
run_case "the store cannot be read" store_cannot_be_read
run_case "the store holds binary garbage" binary_garbage
run_case "the store is an empty file" empty_file_heals
run_case "the store is 10 MB" ten_megabytes_stay_unread
run_case "the store is malformed" malformed_ini_heals
run_case "the configuration directory cannot be written" configuration_cannot_be_written
run_case "no browser at all" no_browser_at_all
run_case "a browser that hangs" hanging_browser_does_not_freeze
run_case "twenty simultaneous starts" twenty_simultaneous_starts
run_case "a full disk when the date is written" disk_full_keeps_the_file
run_case "a byte-order mark, comments and other sections" rewrite_keeps_the_rest
run_case "the store is a sparse gigabyte" huge_file_is_not_loaded
run_case "a megabyte pasted into the message" huge_paste_keeps_the_window_responsive
run_case "standard error on a pipe nobody reads" stderr_nobody_reads
run_case "no display" no_display
run_case "the limit on the user's processes" thread_limit
run_case "a file size limit of 0" file_size_limit
run_case "a home whose name is not UTF-8" home_not_utf8
run_case "another user's lock in the shared temporary folder" others_lock_in_shared_temporary_folder
run_case "a read-only store" read_only_store_opens_no_page
run_case "a FIFO, a link to /dev/zero, a gigabyte at the instance lock's path" odd_instance_lock_paths
run_case "a FIFO, a link to /dev/zero, a gigabyte at the settings lock's path" odd_settings_lock_paths
run_case "another user's socket as the runtime bus" others_bus_is_not_used
run_case "the file read as Qt's own INI reader reads it" ini_read_as_qt_reads_it
run_case "a comment after the section's name, and a reminder due" commented_section_reminds
run_case "no write past the megabyte that is read" no_write_past_what_is_read
run_case "another account's file keeps its owner, mode and attributes" keeps_owner_and_mode
run_case "another user's link in a shared configuration folder" planted_link_is_not_followed
run_case "another user took the temporary lock folder's name" temporary_lock_folder_taken
run_case "a missing configuration folder is made private" configuration_folder_is_private
run_case "15,000 Chinese characters in the message" long_chinese_message_is_told
run_case "started through a link of another name" started_through_a_link
case_limit=240 run_case "another user swaps the settings file for a link" swapped_file_leads_nowhere
case_limit=240 run_case "another user swaps the configuration folder for a link" swapped_folder_leads_nowhere
case_limit=240 run_case "root in a user's home, the user swapping the file for a link" roots_run_in_a_users_home
case_limit=240 run_case "another user swaps a FIFO in for the settings file" swapped_fifo_never_blocks
case_limit=240 run_case "another user swaps the runtime folder for a link" swapped_runtime_folder_is_not_used
run_case "a file QSettings would take seconds and gigabytes to read" costly_file_is_not_read
run_case "a stale save lock, and a FIFO or a link to /dev/zero beside it" stale_save_lock_and_odd_removal_lock
run_case "root leaves nothing in a user's home" root_leaves_nothing_in_a_users_home
run_case "a settings file in a group the user is not in" group_that_cannot_be_kept
run_case "a runtime and a temporary folder whose names are not UTF-8" runtime_folder_not_utf8
run_case "a home not UTF-8 and the temporary lock folder taken" home_not_utf8_and_temporary_folder_taken

finish
