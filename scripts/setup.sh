#!/usr/bin/env bash
# Installs the Debian packages that building and running (run) or testing (test) need.
set -euo pipefail
run_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-dejavu-core fonts-dejavu-extra
    fonts-liberation2)
test_packages=(clang libclang-rt-14-dev clang-format shellcheck xvfb xauth xdotool x11-utils openbox
    dpkg-dev desktop-file-utils appstream libxcb1-dev faketime xclip dbus-x11 dbus at-spi2-core
    python3-pyatspi lintian devscripts fonts-urw-base35 fonts-noto-core fonts-cantarell
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dconf-gsettings-backend)
# Cross-building for Windows and testing under Wine; apt-get source needs the source lists.
windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 wine64
    nsis zip unzip dpkg-dev perl)
case "${1:-test}" in
run) exec "$(dirname "$0")/install-packages.sh" "${run_packages[@]}" ;;
windows)
    "$(dirname "$0")/windows/enable-sources.sh"
    exec "$(dirname "$0")/install-packages.sh" "${run_packages[@]}" "${test_packages[@]}" \
        "${windows_packages[@]}"
    ;;
test) exec "$(dirname "$0")/install-packages.sh" "${run_packages[@]}" "${test_packages[@]}" ;;
*)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
