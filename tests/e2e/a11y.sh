#!/usr/bin/env bash
# The real program as assistive tools meet it: a private D-Bus session with the accessibility
# bus, and a client that reads the program's accessible tree, types an age through it, and
# presses a button and a link through it.
# Usage: a11y.sh path/to/VUVedeRadaradezedArurIvuzevirud
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
probe=$(realpath "$(dirname "$0")/a11y_probe.py")
Home='http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php?page=home-page'

screen_reader_view() {
    fresh_home a11y
    store "$(date +%F)"
    # The session, its accessibility bus and the program end with the inner shell.
    timeout 60 dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >>"$2" 2>&1 &
        program=$!
        /usr/bin/python3 "$3" "$(basename "$1")"
        status=$?
        sleep 0.5
        kill "$program"
        exit $status' sh "$program" "$work/program.log" "$probe" 2>/dev/null || return 1
    grep -qxF "$Home" "$work/browser.log" ||
        { echo "  the link's Press action opened: $(cat "$work/browser.log")" >&2; return 1; }
}

run_case "an assistive tool reads the labels, types an age, presses a button and a link" screen_reader_view
finish
