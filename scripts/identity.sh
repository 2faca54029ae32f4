#!/usr/bin/env bash
# Sourced by the scripts that need the program's identity (its executable's name, version,
# title...), which the top CMakeLists.txt writes once and the build puts in identity.sh.
# identity KEY BUILD-DIR  prints one value: name, version, title, window_title, vendor,
#                         homepage, copyright or running_mutex
identity() {
    local value
    value=$(sed -n "s/^$1='\\(.*\\)'\$/\\1/p" "$2/identity.sh")
    [ -n "$value" ] || { echo "no $1 in $2/identity.sh" >&2; return 1; }
    printf '%s\n' "$value"
}
