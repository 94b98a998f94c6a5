#!/bin/sh
# The package made twice gives the same bytes. The first comes from the
# test build; the second from the release tarball of the same sources,
# made twice (the same bytes too), unpacked where no git is and built there
# alone, configured and compiled afresh: the folder, the files' times, the
# time of packing and the history all differ, and the date comes from the
# tarball's own debian/changelog. Uncommitted changes of tracked files go
# into the tarball; new files must be committed (or added) first. Outside
# a git checkout the tree itself is built again in the folder.
# EPOCH is the SOURCE_DATE_EPOCH the first build was configured with, if
# any: the second takes the same.
#   deb-reproducible.sh SOURCE_DIR FIRST_PACKAGE.deb WORK_DIR EPOCH [CMAKE_ARGS...]
set -eu
source=$1
first=$2
work=$3
[ -z "$4" ] || export SOURCE_DATE_EPOCH="$4"
shift 4
fail() { echo "FAIL: $*"; exit 1; }
log=$work.log

rm -rf "$work"
mkdir -p "$work/tarball"
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    tree=$(git -C "$source" -c user.name=release -c user.email=release@localhost stash create)  # a commit of the tree; any identity will do
    [ -n "$tree" ] || tree=HEAD
    tarball=$("$source/scripts/release-tarball.sh" "$tree" "$work/tarball")
    mv "$tarball" "$work/first.tar.gz"
    sleep 1
    tarball=$("$source/scripts/release-tarball.sh" "$tree" "$work/tarball")
    cmp "$work/first.tar.gz" "$tarball" || fail "the release tarball made twice differs"
    tar -xzf "$tarball" -C "$work/tarball"
    source=$work/tarball/$(basename "$tarball" .tar.gz)
    built_from="the release tarball $(basename "$tarball") (the same bytes twice), unpacked"
    [ ! -e "$source/.git" ] || fail "the tarball holds .git"
else
    built_from="the tree, outside git,"
fi
cmake -S "$source" -B "$work/build" -DRUDENESS_TESTS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@" >"$log" 2>&1 ||
    { cat "$log"; fail "configure"; }
cmake --build "$work/build" -j 2 --target rudeness-test desktop_icons desktop_docs >>"$log" 2>&1 ||
    { cat "$log"; fail "build"; }
cpack --config "$work/build/CPackConfig.cmake" -B "$work/package" >>"$log" 2>&1 || { cat "$log"; fail "cpack"; }
set -- "$work"/package/rudeness-test_*.deb
{ [ $# -eq 1 ] && [ -f "$1" ]; } || fail "not one package in $work/package"
second=$1

if ! cmp "$first" "$second"; then
    # Say which files differ, in their contents or their dates.
    mkdir -p "$work/x"
    dpkg-deb -R "$first" "$work/x/a"
    dpkg-deb -R "$second" "$work/x/b"
    diff -r "$work/x/a" "$work/x/b" || true
    dpkg-deb -c "$first" >"$work/x/a.list"
    dpkg-deb -c "$second" >"$work/x/b.list"
    diff "$work/x/a.list" "$work/x/b.list" || true
    fail "the two packages differ"
fi
echo "ok   built again from $built_from in $work/build and packed: $(wc -c <"$first") bytes, identical to the first"
rm -rf "$work" "$log"
