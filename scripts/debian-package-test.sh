#!/bin/sh
# The Debian source package as a distribution builds it: the release
# tarball of the tree (its uncommitted changes of tracked files included)
# as the upstream tarball, debian/ from it, built with dpkg-buildpackage
# (dh_auto_test runs the tests that need no display), checked by lintian
# --pedantic (source and binaries: no error, no warning), its program's
# hardening checked, installed with
# apt, and its autopkgtest run against the installed package; then the
# package is removed again. As root: CI runs it from scripts/test.sh.
#   scripts/debian-package-test.sh [WORK_DIR]   (build/debian by default)
set -eu
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "debian-package-test.sh installs a package: run it as root" >&2; exit 2; }
fail() { echo "FAIL: $*"; exit 1; }
work=${1:-build/debian}
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
log=$work/log

tree=$(git -c user.name=release -c user.email=release@localhost stash create)  # a commit of the tree; any identity will do
[ -n "$tree" ] || tree=HEAD
tarball=$(scripts/release-tarball.sh "$tree" "$work")
name=$(basename "$tarball" .tar.gz)          # rudeness-test-1.0
version=${name#rudeness-test-}
mv "$tarball" "$work/rudeness-test_$version.orig.tar.gz"
tar -xzf "$work/rudeness-test_$version.orig.tar.gz" -C "$work"

echo "building the source and binary packages of $name in $work"
(cd "$work/$name" && DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)}" dpkg-buildpackage -us -uc) >"$log" 2>&1 ||
    { tail -n 60 "$log"; fail "dpkg-buildpackage (the whole log: $log)"; }
grep -E '^[0-9]+% tests passed' "$log" || fail "dh_auto_test ran no tests"
set -- "$work"/rudeness-test_"$version"-*_amd64.changes
[ -f "$1" ] || fail "no .changes file in $work"
changes=$1
debian_version=$(sed -n 's/^Version: //p' "$changes")

status=0
tags=$(lintian --pedantic --display-info --fail-on error,warning "$changes" 2>&1) || status=$?
tags=$(printf '%s\n' "$tags" | grep -v '^running with root privileges' || true)
[ -z "$tags" ] || printf '%s\n' "$tags"
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings in the source or binary packages (exit $status)"
echo "ok   lintian --pedantic on $(basename "$changes"): no error, no warning"

tests/desktop/deb-hardening.sh "$work/rudeness-test_${debian_version}_amd64.deb" || fail "the binary package's hardening"

DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "$work/rudeness-test_${debian_version}_amd64.deb" >"$log.install" 2>&1 ||
    { cat "$log.install"; fail "apt-get install"; }
trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y rudeness-test >/dev/null 2>&1 || true' EXIT
echo "ok   installed rudeness-test $(dpkg-query -W -f='${Version}' rudeness-test)"

autopkgtest --no-built-binaries --output-dir "$work/autopkgtest" \
    "$work/rudeness-test_$debian_version.dsc" -- null >"$log.autopkgtest" 2>&1 ||
    { cat "$log.autopkgtest"; fail "autopkgtest"; }
grep -E '^keyboard-pass +PASS' "$work/autopkgtest/summary" || { cat "$log.autopkgtest"; fail "keyboard-pass did not pass"; }
echo "ok   autopkgtest against the installed package"
