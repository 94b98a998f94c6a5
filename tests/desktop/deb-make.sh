#!/bin/sh
# Makes the Debian package from a build, into a folder of its own, for the
# package checks that follow; they find it as OUT_DIR/rudeness-test.deb.
#   deb-make.sh BUILD_DIR OUT_DIR
set -eu
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
set -- "$out"/rudeness-test_*.deb
{ [ $# -eq 1 ] && [ -f "$1" ]; } || { cat "$out/cpack.log"; echo "FAIL: not one package in $out"; exit 1; }
ln "$1" "$out/rudeness-test.deb"
echo "ok   made $1"
