# Sourced: start_xvfb DIR starts a virtual X display on a free number, exports DISPLAY and sets
# xvfb_pid; DIR receives the display number. Two displays started at the same moment can race
# for a number, so a display that does not answer is replaced.
start_xvfb() {
    for _ in 1 2 3 4 5; do
        rm -f "$1/display"
        exec 3>"$1/display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        exec 3>&-
        for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
        export DISPLAY=":$(cat "$1/display")"
        xdpyinfo >/dev/null 2>&1 && return 0
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    done
    echo "no virtual display could be started" >&2
    return 1
}
