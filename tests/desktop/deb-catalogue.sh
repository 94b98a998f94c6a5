#!/bin/sh
# What a software centre's catalogue takes from the package: composes one
# from the tree the package installs, as a distribution does, and expects
# the component with its icons of 48, 64 and 128 pixels, what it says in
# English and in Russian with its pictures, those of PICTURE_DIR, at least
# 620 pixels wide (catalogue-check.py), and no error or warning among the
# composer's hints.
#   deb-catalogue.sh PACKAGE.deb PICTURE_DIR
set -eu
deb=$1
pictures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
set -- "$work"/root/usr/share/metainfo/*.metainfo.xml
[ -f "$1" ] || fail "the package has no metainfo"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$1")
appstreamcli compose --no-net --no-color --origin rudeness-test --result-root="$work/out" \
    --hints-dir="$work/hints" "$work/root" >"$work/compose.log" 2>&1 || { cat "$work/compose.log"; fail "compose"; }

# Each hint's severity, from the explanations the hints file begins with.
problems=$(awk '
    /^- Tag: /      { tag = $3 }
    /^  Severity: / { severity[tag] = $2 }
    /^ *- tag: /    { if (severity[$3] == "error" || severity[$3] == "warning") print severity[$3] ": " $3 }
' "$work/hints/rudeness-test.hints.yaml")
[ -z "$problems" ] || { printf '%s\n' "$problems"; fail "the composer's hints hold errors or warnings"; }

catalogue=$(gzip -dc "$work/out/usr/share/swcatalog/xml/rudeness-test.xml.gz") || fail "no catalogue written"
printf '%s' "$catalogue" | grep -q "<id>$id</id>" || fail "the catalogue lacks $id"
for size in 48 64 128; do
    printf '%s' "$catalogue" | grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">" ||
        fail "the catalogue has no ${size}px icon"
    [ -f "$work/out/usr/share/swcatalog/icons/rudeness-test/${size}x${size}/$id.png" ] ||
        fail "no ${size}px icon among the catalogue's icons"
done
printf '%s\n' "$catalogue" >"$work/catalogue.xml"
# The pictures in the order the README shows them.
"$(dirname "$0")/catalogue-check.py" "$work/catalogue.xml" "$id" "$pictures" start question confirm result || fail "what the catalogue shows"
echo "ok   the catalogue holds $id with its 48, 64 and 128 px icons; no error or warning among the hints"
