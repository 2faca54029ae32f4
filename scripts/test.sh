#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test twice: with
# gcc, and with clang under AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors
# in both. Exits non-zero on any failure.
# With --windows: cross-builds for Windows and runs the tests under Wine (scripts/windows/test.sh).
# With --release: builds the release twice from two clones and compares the bytes
# (tests/release/reproducible.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = "--windows" ] && exec scripts/windows/test.sh
[ "${1:-}" = "--release" ] && exec tests/release/reproducible.sh

scripts/setup.sh test

echo "== formatting and script checks"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
shellcheck -x -S warning "${scripts[@]}"

echo "== gcc build and tests"
scripts/build.sh build -DCMAKE_CXX_COMPILER=g++
ctest --test-dir build --output-on-failure -j2

echo "== clang build with sanitizers, and tests"
scripts/build.sh build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DRORI_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure -j2

echo "== fuzzing (clang, libFuzzer, ${RORI_FUZZ_SECONDS:-20} s per target)"
scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DRORI_FUZZ=ON \
    -DRORI_FUZZ_SECONDS="${RORI_FUZZ_SECONDS:-20}"
ctest --test-dir build-fuzz --output-on-failure -j2
