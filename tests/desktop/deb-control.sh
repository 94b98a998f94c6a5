#!/bin/sh
# The control data of cpack's package against what dpkg-buildpackage writes
# for the same files: dpkg-gencontrol (which dh_gencontrol runs) on
# debian/control and debian/changelog, with the package's files unpacked as
# its tree and the libraries dpkg-shlibdeps finds in its program. Every
# field must be the same: the description, the relations, the section and
# priority, Installed-Size.
#   deb-control.sh DEB SOURCE_DIR
set -eu
deb=$1
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The tree as dh leaves it for dpkg-gencontrol: the files, and DEBIAN/.
dpkg-deb -x "$deb" "$work/tree"
mkdir "$work/tree/DEBIAN"
(cd "$source" && dpkg-shlibdeps -O "$work/tree/usr/bin/rudeness-test") >"$work/substvars" ||
    fail "dpkg-shlibdeps on the packed program"
(cd "$work" && dpkg-gencontrol -c"$source/debian/control" -l"$source/debian/changelog" -prudeness-test \
    -P"$work/tree" -T"$work/substvars" -f"$work/files" -O"$work/dpkg") 2>"$work/gencontrol.err" ||
    { cat "$work/gencontrol.err"; fail "dpkg-gencontrol"; }
dpkg-deb -f "$deb" >"$work/cpack"

# One line a field (a continuation line joined to its field by "|"), sorted.
fields() { awk '/^ / { line = line "|" $0; next } { if (line != "") print line; line = $0 } END { if (line != "") print line }' "$1" | grep -v '^$' | sort; }
fields "$work/dpkg" >"$work/dpkg.fields"
fields "$work/cpack" >"$work/cpack.fields"
diff -u "$work/dpkg.fields" "$work/cpack.fields" >"$work/diff" ||
    { sed -n '3,$p' "$work/diff"; fail "cpack's control data (+) is not what dpkg-gencontrol writes from debian/control (-)"; }
echo "ok   cpack's control data is dpkg-gencontrol's from debian/control: $(wc -l <"$work/cpack.fields") fields, Installed-Size $(sed -n 's/^Installed-Size: //p' "$work/cpack")"
