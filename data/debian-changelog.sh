#!/bin/sh
# Writes the Debian changelog of the package from the repository's CHANGELOG.md.
# Usage: debian-changelog.sh CHANGELOG.md PACKAGE MAINTAINER > changelog
set -eu
awk -v package="$2" -v maintainer="$3" '
function close_entry() {
    if (version == "") return
    cmd = "date -u -R -d " date
    cmd | getline stamp
    close(cmd)
    printf "\n -- %s  %s\n\n", maintainer, stamp
}
# Changes not yet released belong to no version of the package.
/^## Unreleased/ { close_entry(); version = ""; next }
/^## / {
    close_entry()
    version = $2
    date = $3
    gsub(/[()]/, "", date)
    printf "%s (%s) unstable; urgency=medium\n\n", package, version
    next
}
/^- / && version != "" { sub(/^- /, "  * "); print; next }
/^  [^ ]/ && version != "" { sub(/^  /, "    "); print; next }
END { close_entry() }
' "$1" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
