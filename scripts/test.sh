#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors and runs
# every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test

echo "== formatting"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

echo "== build (gcc)"
scripts/build.sh build
echo "== tests"
ctest --test-dir build --output-on-failure -j2
