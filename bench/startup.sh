#!/usr/bin/env bash
# Start-up benchmark: time from starting the process to its main window being mapped on the X
# server, and peak resident memory, for the program and for two floors on the same Qt, a bare
# window and a window holding one label, run interleaved on a virtual display; then the
# program's CPU time over 10 idle seconds; then the instructions the program and the label
# window execute from exec until they are idle with their window painted, counted by callgrind
# (the same count however busy the machine is).
# Every process meets one session bus started for the run, as on a desktop: Qt asks it for the
# accessibility bus at every start, and without one a Qt program starts a bus of its own.
# Usage: bench/startup.sh [build-dir] [rounds]   (default: build, 15 rounds after 3 warm-up rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-15}
scripts/setup.sh test
scripts/build.sh "$build" >/dev/null
source scripts/identity.sh
name=$(identity name "$build")
window_title=$(identity window_title "$build")

work=$(mktemp -d)
source scripts/display.sh
start_xvfb "$work"
trap 'stop_display; rm -rf "$work"' EXIT
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
# The ordinary start: a stored date that keeps the reminder quiet, no other copy running.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Settings]\nDuration=%s\n' "$(date +%F)" >"$XDG_CONFIG_HOME/$name.ini"
bus_pid=$(dbus-daemon --session --fork --address="unix:path=$work/bus" --print-pid)
trap 'kill "$bus_pid" 2>/dev/null; stop_display; rm -rf "$work"' EXIT
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"

mapwait=$build/bench/mapwait
program=("$mapwait" "$window_title" "$build/src/$name")
floor=("$mapwait" "Floor" "$build/bench/floor")
label=("$mapwait" "Floor" "$build/bench/floor" label)

for _ in 1 2 3; do "${program[@]}" >/dev/null; "${floor[@]}" >/dev/null; "${label[@]}" >/dev/null; done
: >"$work/program" && : >"$work/floor" && : >"$work/label"
for _ in $(seq "$rounds"); do
    "${program[@]}" >>"$work/program"
    "${floor[@]}" >>"$work/floor"
    "${label[@]}" >>"$work/label"
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
p_time=$(cut -d' ' -f1 "$work/program" | median)
f_time=$(cut -d' ' -f1 "$work/floor" | median)
p_mem=$(cut -d' ' -f2 "$work/program" | median)
f_mem=$(cut -d' ' -f2 "$work/floor" | median)
l_time=$(cut -d' ' -f1 "$work/label" | median)
l_mem=$(cut -d' ' -f2 "$work/label" | median)

idle=$("$mapwait" --idle 10 "$window_title" "$build/src/$name" | cut -d' ' -f3)

awk -v pt="$p_time" -v ft="$f_time" -v lt="$l_time" -v pm="$p_mem" -v fm="$f_mem" -v lm="$l_mem" \
    -v n="$rounds" -v idle="$idle" 'BEGIN {
    printf "%d interleaved rounds after 3 warm-up rounds, medians\n", n
    printf "%-22s %9s %9s %9s %14s %14s\n", "", "program", "floor", "label", "vs floor", "vs label"
    printf "%-22s %9.1f %9.1f %9.1f %13.2fx %13.2fx\n", "time to window (ms)", pt / 1000, ft / 1000, lt / 1000, pt / ft, pt / lt
    printf "%-22s %9.1f %9.1f %9.1f %+11.1f MB %+11.1f MB\n", "peak resident (MB)", pm / 1024, fm / 1024, lm / 1024, (pm - fm) / 1024, (pm - lm) / 1024
    printf "CPU time over 10 idle seconds with the main window open: %d ms\n", idle
}'

# Instructions from exec until the process has its window mapped and has stopped using the CPU
# (its CPU time unchanged over a second), all threads.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }
instructions() {
    local title=$1 out="$work/callgrind.out" pid last=-1 now
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1 &
    pid=$!
    # Under valgrind a start takes many times as long, more still on a busy machine.
    if ! wait_seconds=600 wait_for "^${title//./\\.}\$" >/dev/null; then
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        echo "bench/startup.sh: $title never showed its window under callgrind" >&2
        return 1
    fi
    while now=$(cpu_ticks "$pid") && [ "$now" != "$last" ]; do
        last=$now
        sleep 1
    done
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    sed -n 's/^totals: *//p' "$out"
}
p_count=$(instructions "$window_title" "$build/src/$name") || exit 1
l_count=$(instructions Floor "$build/bench/floor" label) || exit 1
awk -v p="$p_count" -v l="$l_count" 'BEGIN {
    printf "instructions to idle (callgrind): program %.1f M, label window %.1f M: %.2fx\n", p / 1e6, l / 1e6, p / l
}'
