#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# Usage: scripts/run.sh          on a desktop
#        scripts/run.sh --vnc    on a machine without a screen: a virtual display, seen through
#                                a VNC server that listens on 127.0.0.1:5900 only, with a
#                                password made for this run
set -euo pipefail
cd "$(dirname "$0")/.."

vnc=false
[ "${1:-}" = "--vnc" ] && vnc=true

scripts/setup.sh run
$vnc && scripts/install-packages.sh xvfb x11-utils x11vnc
scripts/build.sh build
source scripts/identity.sh
program=build/src/$(identity name build)

if $vnc; then
    work=$(mktemp -d)
    source scripts/display.sh
    start_xvfb "$work"
    trap 'stop_display; rm -rf "$work"' EXIT
    # Only the person who started this may connect: a fresh random password, kept in a file
    # in a folder only they can read, and shown here once.
    password=$(head -c 6 /dev/urandom | base64 | tr '+/' 'xy')
    x11vnc -storepasswd "$password" "$work/passwd" >/dev/null 2>&1
    x11vnc -display "$DISPLAY" -localhost -rfbport 5900 -rfbauth "$work/passwd" -forever \
        -quiet -bg -o /dev/null
    echo "The program runs on a virtual display. Connect a VNC viewer to 127.0.0.1:5900"
    echo "(from another machine: ssh -L 5900:127.0.0.1:5900 this-machine, then localhost:5900)"
    echo "with the password $password"
    "$program"
    exit
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<TXT
There is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window has
nowhere to appear. The program is built: $program

To see it on this machine anyway, run
    scripts/run.sh --vnc
which starts a virtual display and a VNC server listening on 127.0.0.1:5900 only, and connect
a VNC viewer to that address (from another machine, through ssh -L 5900:127.0.0.1:5900).
TXT
    exit 1
fi
exec "$program"
