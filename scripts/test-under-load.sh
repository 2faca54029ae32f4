#!/usr/bin/env bash
# Runs the test command several times beside a CPU load: one busy loop per core, so that every
# test shares the machine with as many other jobs as there are cores. A test that waits for a
# fixed time rather than for a sign fails here first. Exits non-zero at the first failing run.
# Usage: scripts/test-under-load.sh [RUNS]    (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
case $runs in '' | *[!0-9]*) echo "usage: $0 [RUNS]" >&2 && exit 2 ;; esac

busy=()
stop_load() { [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true; }
trap stop_load EXIT
for _ in $(seq "$(nproc)"); do
    # A bash loop that never sleeps: no file, no memory, only the CPU.
    bash -c 'while :; do :; done' &
    busy+=("$!")
done

for run in $(seq "$runs"); do
    started=$SECONDS
    echo "== run $run of $runs beside ${#busy[@]} busy loops"
    scripts/test.sh
    echo "== run $run passed in $((SECONDS - started)) s"
done
