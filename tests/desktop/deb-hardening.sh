#!/bin/sh
# The program in the package carries Debian's hardening: a position
# independent executable, stack protector and fortified functions, its
# relocations read-only after start and bound at once (relro and now).
#   deb-hardening.sh PACKAGE.deb
set -eu
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$work" ./usr/bin/rudeness-test
exe=$work/usr/bin/rudeness-test
headers=$(readelf -W -h -l -d "$exe")
symbols=$(readelf -W --dyn-syms "$exe")
failed=0
check() {  # what, the text to look in, the pattern it must hold
    if printf '%s\n' "$2" | grep -q "$3"; then echo "ok   $1"; else echo "FAIL no $1"; failed=1; fi
}
check "position independent executable" "$headers" "Type: *DYN"
check "read-only relocations (GNU_RELRO)" "$headers" "GNU_RELRO"
check "immediate binding (BIND_NOW)" "$headers" "FLAGS.*BIND_NOW"
check "stack protector (__stack_chk_fail)" "$symbols" " __stack_chk_fail"
check "fortified functions (__*_chk)" "$symbols" " __[a-z]*_chk@"
exit "$failed"
