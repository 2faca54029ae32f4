#!/bin/sh
# Runs a Windows program under Wine for the tests: in the Wine prefix the test command made,
# with Qt's and the MinGW runtime's libraries on Wine's search path, and Qt's variables under
# the names Wine hands on (WINEQT_X arrives as QT_X).
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]   (RORI_WINEPREFIX, RORI_WINEPATH set)
set -eu
export WINEPREFIX="${RORI_WINEPREFIX:?set by scripts/test.sh --windows}"
export WINEPATH="${RORI_WINEPATH:?set by scripts/test.sh --windows}"
export WINEDEBUG=-all WINEQT_FORCE_STDERR_LOGGING=1
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$variable=\"\$$variable\""
done
exec /usr/lib/wine/wine64 "$@"
