#!/bin/sh
# The package made twice gives the same bytes. The first comes from the
# test build; the second from a build of what the package holds alone, in
# a folder of its own, configured and compiled afresh, so that the folder,
# the files' times and the time of packing all differ. Both take the same
# date for their files, the first build's SOURCE_DATE_EPOCH.
#   deb-reproducible.sh SOURCE_DIR FIRST_PACKAGE.deb WORK_DIR EPOCH [CMAKE_ARGS...]
set -eu
source=$1
first=$2
work=$3
epoch=$4
shift 4
fail() { echo "FAIL: $*"; exit 1; }
log=$work.log

rm -rf "$work"
mkdir -p "$work"
export SOURCE_DATE_EPOCH="$epoch"
# Installing builds only what it installs: the benchmarks stay out.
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
echo "ok   built again in $work/build and packed: $(wc -c <"$first") bytes, identical to the first"
rm -rf "$work" "$log"
