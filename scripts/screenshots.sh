#!/usr/bin/env bash
# Takes the README's screenshots: the three panels of the main window, the about window and the
# exit promotion window, on a virtual display, into docs/screenshots/; then paints the same
# windows under a dark palette.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/install-packages.sh imagemagick
scripts/build.sh build >/dev/null
source scripts/identity.sh
name=$(identity name build)
window_title=$(identity window_title build)

out=docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
source scripts/display.sh
program=
start_xvfb "$work"
trap 'kill $program 2>/dev/null || true; stop_display; rm -rf "$work"' EXIT
export LANG=C.UTF-8 HOME="$work" XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run" BROWSER=/bin/true
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"build/src/$name" &
program=$!

title="^${window_title//./\\.}\$"
keys() {
    press "$@"
    sleep 0.5
}
shoot() { import -window "$1" "$out/$2.png"; }

main=$(wait_for "$title" 1 mainWindow)
sleep 0.5
shoot "$main" main-details
xdotool windowfocus --sync "$main" && xdotool type --delay 50 45
keys "$main" alt+q
shoot "$main" main-questions
keys "$main" alt+q alt+q alt+q alt+q alt+q alt+q
shoot "$main" main-result
keys "$main" alt+h a
about=$(wait_for "$title" 1 aboutDialog)
sleep 0.3
shoot "$about" about
keys "$about" Escape
keys "$main" alt+f x
promotion=$(wait_for "$title" 1 promotionWindow)
sleep 0.5
shoot "$promotion" promotion
QT_QPA_PLATFORM=offscreen build/tests/gui/rori_screenshots "$out"
echo "Screenshots in $out"
