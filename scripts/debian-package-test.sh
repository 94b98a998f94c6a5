#!/bin/sh
# The Debian source package as a distribution builds it: the release
# tarball of the tree (its uncommitted changes of tracked files included)
# as the upstream tarball, debian/ from it, built with dpkg-buildpackage
# (dh_auto_test runs the tests that need no display), checked by lintian
# --pedantic (source and binaries: no error, no warning), its program's
# hardening checked, and its autopkgtest run in a clean testbed: a minimal
# system of this machine's Debian release (mmdebstrap --variant=apt) in
# which autopkgtest installs the package and the test's declared Depends,
# and nothing else. As root: CI runs it from scripts/test.sh.
#   scripts/debian-package-test.sh [WORK_DIR]   (build/debian by default)
# The testbed's tarball is kept for a week in $RUDENESS_TESTBED_CACHE
# (/var/cache/rudeness-test by default); each run unpacks a fresh copy.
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
# The control data as deb_control recounts it for cpack's package.
tests/desktop/deb-control.sh "$work/rudeness-test_${debian_version}_amd64.deb" "$work/$name" ||
    fail "the binary package's control data, recounted as deb_control does"

# The testbed: made once a week, unpacked afresh for every run.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$release" ] || fail "no clean testbed: /etc/os-release names no Debian release"
command -v mmdebstrap >/dev/null ||
    fail "no clean testbed: mmdebstrap is not installed (scripts/deps.sh test installs it)"
cache=${RUDENESS_TESTBED_CACHE:-/var/cache/rudeness-test}
bed_tar=$cache/testbed-$release-apt.tar
if [ -z "$(find "$bed_tar" -mtime -7 2>/dev/null)" ]; then
    mkdir -p "$cache"
    started=$(date +%s)
    mmdebstrap --variant=apt --format=tar "$release" "$bed_tar.new" >"$log.testbed" 2>&1 ||
        { tail -n 20 "$log.testbed"; rm -f "$bed_tar.new"
          fail "no clean testbed: mmdebstrap could not make a $release system from Debian's archive (the whole log: $log.testbed)"; }
    mv "$bed_tar.new" "$bed_tar"
    echo "ok   made a clean $release testbed (mmdebstrap --variant=apt) in $(($(date +%s) - started)) s: $bed_tar"
fi
bed=$work/testbed
mkdir "$bed"
tar -xf "$bed_tar" -C "$bed" || fail "no clean testbed: cannot unpack $bed_tar"

# autopkgtest runs the test in the testbed through chroot; its /proc is
# mounted in a mount namespace of this run's own, gone when the run ends.
started=$(date +%s)
status=0
# shellcheck disable=SC2016  # the inner shell expands its own arguments
unshare --mount --propagation private --fork sh -c 'mount -t proc proc "$1/proc" && shift && exec "$@"' sh "$bed" \
    autopkgtest --no-built-binaries --output-dir "$work/autopkgtest" --setup-commands='apt-get update' \
    "$work/rudeness-test_$debian_version.dsc" "$work/rudeness-test_${debian_version}_amd64.deb" \
    -- chroot "$bed" >"$log.autopkgtest" 2>&1 || status=$?
if [ ! -f "$work/autopkgtest/summary" ]; then
    tail -n 30 "$log.autopkgtest"
    fail "autopkgtest did not run in the testbed (exit $status; the whole log: $log.autopkgtest)"
fi
grep -E '^keyboard-and-mouse-pass +PASS' "$work/autopkgtest/summary" ||
    { cat "$work/autopkgtest/summary" "$work/autopkgtest"/*-stderr 2>/dev/null; fail "keyboard-and-mouse-pass did not pass (the whole log: $log.autopkgtest)"; }
[ "$status" -eq 0 ] || { cat "$log.autopkgtest"; fail "autopkgtest exit $status"; }
echo "ok   autopkgtest in the clean testbed, with only the package and its test's Depends: $(($(date +%s) - started)) s"
rm -rf "$bed"
