#!/usr/bin/env bash
# Runs a test in a home of its own, made for the run and removed after it: HOME, the
# configuration and runtime folders, the temporary folder and the working folder all lie in it,
# so that nothing a test writes, even a faulty one, reaches the user's files or the build tree.
# Usage: in-temporary-home.sh test-executable [arguments...]
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/runtime" "$home/tmp" "$home/work"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime TMPDIR=$home/tmp
export RORI_TEST_HOME=$home
cd "$home/work"
status=0
"$@" || status=$?
exit "$status"
