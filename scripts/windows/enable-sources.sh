#!/usr/bin/env bash
# Adds deb-src entries beside each of the machine's Debian package sources, so that apt-get can
# fetch Qt's source package; does nothing when they are there.
set -euo pipefail
list=/etc/apt/sources.list.d/rori-deb-src.sources
grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/ && exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
for file in /etc/apt/sources.list.d/*.sources; do
    grep -q 'debian' "$file" || continue
    sed 's/^Types: deb$/Types: deb-src/' "$file"
done | "${sudo[@]}" tee "$list" >/dev/null
[ -s "$list" ] || {
    grep -h '^deb http' /etc/apt/sources.list 2>/dev/null | grep debian | sed 's/^deb /deb-src /' |
        "${sudo[@]}" tee /etc/apt/sources.list.d/rori-deb-src.list >/dev/null
    "${sudo[@]}" rm -f "$list"
}
"${sudo[@]}" apt-get update -qq
