#!/bin/sh
# Debian's checks on the package, the pedantic ones too: an error or a
# warning fails; every tag lintian gives is shown.
#   deb-lintian.sh PACKAGE.deb
set -eu
deb=$1
# lintian's own temporary files (mldbm-elf-*) go in a folder of ours.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
status=0
tags=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
# As root (on CI) lintian says so first: that is no finding.
tags=$(printf '%s\n' "$tags" | grep -v '^running with root privileges' || true)
[ -z "$tags" ] || printf '%s\n' "$tags"
[ "$status" -eq 0 ] || { echo "FAIL: lintian finds errors or warnings (exit $status)"; exit 1; }
echo "ok   lintian --pedantic: no error, no warning; $(printf '%s' "$tags" | grep -c .) other tags"
