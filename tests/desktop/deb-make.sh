#!/bin/sh
# Makes the Debian package from a build, into a folder of its own, for the
# package checks that follow; they find it as OUT_DIR/rudeness-test.deb.
# It is packed twice, under the umasks 002 and 022: the two must be the
# same bytes, with no directory writable by its group.
#   deb-make.sh BUILD_DIR OUT_DIR
set -eu
build=$1
out=$2
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
for mask in 002 022; do
    (umask "$mask" && cpack --config "$build/CPackConfig.cmake" -B "$out/$mask" >"$out/cpack-$mask.log" 2>&1) ||
        { cat "$out/cpack-$mask.log"; fail "cpack under umask $mask"; }
    set -- "$out/$mask"/rudeness-test_*.deb
    { [ $# -eq 1 ] && [ -f "$1" ]; } || { cat "$out/cpack-$mask.log"; fail "not one package in $out/$mask"; }
done
loose=$(dpkg-deb -c "$out/002"/rudeness-test_*.deb | grep -v '^-rw-r--r-- \|^-rwxr-xr-x \|^drwxr-xr-x ' || true)
[ -z "$loose" ] || { printf '%s\n' "$loose"; fail "packed under umask 002, these are not 0644, 0755 or a 0755 directory"; }
cmp "$out/002"/rudeness-test_*.deb "$out/022"/rudeness-test_*.deb ||
    fail "packed under umask 002 and 022, the two packages differ"
ln "$1" "$out/rudeness-test.deb"
echo "ok   made $1; the same bytes under umask 002 and 022"
