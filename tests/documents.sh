#!/usr/bin/env bash
# The documents say what the build says: the README's prose states the ages the quiz accepts
# and the version, and the Debian changelog made from CHANGELOG.md leaves out the changes not
# yet released.
# Usage: tests/documents.sh path/to/build-dir
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/identity.sh
source "$root/scripts/identity.sh"
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

for fact in "age ($(identity youngest_age "$build") to $(identity oldest_age "$build"))" \
    "$(identity name "$build")-$(identity version "$build")-setup.exe"; do
    if grep -qF "$fact" "$root/README.md"; then
        echo "PASS: the README says \"$fact\""
    else
        echo "FAIL: the README does not say \"$fact\""
        failed=1
    fi
done

cat >"$work/CHANGELOG.md" <<'TEXT'
# Changelog

## Unreleased

- Not yet in any package.

## 2.0 (2026-01-31)

- The second release,
  on two lines.

## 1.0 (2025-06-01)

- The first release.
TEXT
"$root/data/debian-changelog.sh" "$work/CHANGELOG.md" quiz "Vendor <vendor@example.org>" \
    >"$work/changelog"
cat >"$work/expected" <<'TEXT'
quiz (2.0) unstable; urgency=medium

  * The second release,
    on two lines.

 -- Vendor <vendor@example.org>  Sat, 31 Jan 2026 00:00:00 +0000

quiz (1.0) unstable; urgency=medium

  * The first release.

 -- Vendor <vendor@example.org>  Sun, 01 Jun 2025 00:00:00 +0000
TEXT
if diff -u "$work/expected" "$work/changelog"; then
    echo "PASS: the Debian changelog leaves out the unreleased changes"
else
    echo "FAIL: the Debian changelog"
    failed=1
fi
exit "$failed"
