#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop finds
# there: the program in bin/, its menu entry, its icon at both sizes and its
# AppStream data, each valid and each naming the others rightly.
#   install-check.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
entry=$share/applications/rudeness-test.desktop
[ -x "$prefix/bin/rudeness-test" ] || fail "no bin/rudeness-test"
[ -f "$entry" ] || fail "no desktop entry"
set -- "$share"/metainfo/*.metainfo.xml
{ [ $# -eq 1 ] && [ -f "$1" ]; } || fail "not exactly one metainfo file"
metainfo=$1

desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Name)" = "Тест" ] || fail "Name is '$(key Name)'"
[ -n "$(key Comment)" ] || fail "no Comment"
key Categories | grep -q '\(^\|;\)Education;' || fail "Categories lack Education"
[ -x "$prefix/bin/$(key Exec)" ] || fail "Exec '$(key Exec)' is not the installed program"
# Qt names the window's class and its desktop file after the program.
[ "$(key StartupWMClass)" = rudeness-test ] || fail "StartupWMClass is '$(key StartupWMClass)'"
for size in 16 32; do
    png=$share/icons/hicolor/${size}x${size}/apps/$(key Icon).png
    [ -f "$png" ] || fail "no ${size}px icon named '$(key Icon)'"
    # The IHDR chunk: the width and height, big-endian.
    dims=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    [ "$dims" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "${size}px icon is not ${size}x${size}"
done
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file not named after its id $id"
grep -q '<launchable type="desktop-id">rudeness-test.desktop</launchable>' "$metainfo" ||
    fail "metainfo does not launch the installed entry"
grep -q '<image[^>]*>https\?://[^<]*/start\.png</image>' "$metainfo" || fail "no screenshot of the start page"
echo "ok   installed: program, entry, icons 16 and 32, metainfo; both validators pass"
