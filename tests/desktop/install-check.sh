#!/bin/sh
# Installs the build into a scratch prefix, as the documented command for
# one user does (stripped), and checks what a desktop finds there: the
# program in bin/ without debug information, its menu entry, its icon at
# every size and scalable, its AppStream data, each valid and each naming
# the others rightly; its manual page, licence and changelogs. Then, after a
# second install over the first, the uninstall target must leave only what
# was there before (an empty bin/, another program's menu entry) and what
# another program put into a folder the install made.
#   install-check.sh CMAKE BUILD_DIR SOURCE_DIR VERSION
set -eu
cmake=$1
build=$2
source=$3
version=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$prefix/bin" "$prefix/share/applications"
echo '[Desktop Entry]' >"$prefix/share/applications/other.desktop"
"$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null
share=$prefix/share
entry=$share/applications/rudeness-test.desktop
[ -x "$prefix/bin/rudeness-test" ] || fail "no bin/rudeness-test"
debug=$(readelf -W -S "$prefix/bin/rudeness-test" | grep -o ' \.\(debug_[a-z]*\|symtab\|comment\)' | tr -d '\n' || true)
[ -z "$debug" ] || fail "bin/rudeness-test is not stripped:$debug"
[ -f "$entry" ] || fail "no desktop entry"
set -- "$share"/metainfo/*.metainfo.xml
{ [ $# -eq 1 ] && [ -f "$1" ]; } || fail "not exactly one metainfo file"
metainfo=$1

desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate"

key() { sed -n "s/^$1=//p" "$entry"; }
# The menu's name is the software centre's, in each language.
[ "$(key 'Name\[ru\]')" = "Тест" ] || fail "Name[ru] is '$(key 'Name\[ru\]')'"
grep -qF "<name>$(key Name)</name>" "$metainfo" || fail "Name '$(key Name)' is not the metainfo's name"
grep -qF "<name xml:lang=\"ru\">Тест</name>" "$metainfo" || fail "the metainfo's Russian name is not 'Тест'"
for k in Comment GenericName Keywords; do
    # A default for every language, and the program's own in Russian.
    [ -n "$(key "$k")" ] || fail "no $k"
    [ -n "$(key "$k\\[ru\\]")" ] || fail "no ${k}[ru]"
done
key Categories | grep -q '\(^\|;\)Education;' || fail "Categories lack Education"
[ -x "$prefix/bin/$(key Exec)" ] || fail "Exec '$(key Exec)' is not the installed program"
# Qt names the window's class and its desktop file after the program.
[ "$(key StartupWMClass)" = rudeness-test ] || fail "StartupWMClass is '$(key StartupWMClass)'"
for size in 16 32 48 64 128; do
    png=$share/icons/hicolor/${size}x${size}/apps/$(key Icon).png
    [ -f "$png" ] || fail "no ${size}px icon named '$(key Icon)'"
    # The IHDR chunk: the width and height, big-endian.
    dims=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    [ "$dims" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "${size}px icon is not ${size}x${size}"
done
svg=$share/icons/hicolor/scalable/apps/$(key Icon).svg
grep -q '<svg ' "$svg" 2>/dev/null || fail "no scalable icon named '$(key Icon)'"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file not named after its id $id"
grep -q '<launchable type="desktop-id">rudeness-test.desktop</launchable>' "$metainfo" ||
    fail "metainfo does not launch the installed entry"
for page in start question confirm result; do
    grep -q "<image[^>]*>https\\?://[^<]*/$page\\.png</image>" "$metainfo" || fail "no screenshot $page.png"
done
holder=$(sed -n 's/^Copyright (c) [0-9]* //p' "$source/LICENSE")
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo has no MIT project_license"
grep -q "<developer_name>$holder</developer_name>" "$metainfo" || fail "metainfo does not name '$holder'"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" || fail "metainfo has no release $version"

doc=$share/doc/rudeness-test
grep -q "^Copyright: [0-9]* $holder\$" "$doc/copyright" || fail "copyright does not name '$holder'"
grep -q "^License: Expat\$" "$doc/copyright" || fail "copyright is not under the Expat (MIT) licence"
# Debian's changelog and the upstream one, NEWS, each beginning with this version.
gzip -dc "$doc/changelog.Debian.gz" | head -n1 | grep -q "^rudeness-test ($version-[0-9]*) " ||
    fail "changelog.Debian.gz does not begin with $version"
gzip -dc "$doc/changelog.gz" | head -n1 | grep -q "^rudeness-test $version (" || fail "changelog.gz does not begin with $version"
[ ! -e "$share/lintian" ] || fail "lintian's overrides in a user's prefix"
man=$share/man/man1/rudeness-test.1.gz
[ -f "$man" ] || fail "no manual page"
# man's own check of the page's markup, as lintian runs it.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man" 2>&1 >/dev/null) || fail "man cannot show the page"
[ -z "$warnings" ] || fail "the manual page: $warnings"
echo "ok   installed: program (stripped), entry, icons 16 to 128 and scalable, metainfo, manual page, copyright, changelogs; all valid"

"$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null
other=share/icons/hicolor/48x48/apps/other.png
: >"$prefix/$other"
"$cmake" --build "$build" --target uninstall >/dev/null || fail "the uninstall target"
left=$(cd "$prefix" && find . -mindepth 1 | sed 's:^\./::' | sort)
expected=$(printf '%s\n' bin share share/applications share/applications/other.desktop share/icons \
    share/icons/hicolor share/icons/hicolor/48x48 share/icons/hicolor/48x48/apps "$other" | sort)
[ "$left" = "$expected" ] || { printf '%s\n' "$left" >"$prefix.left"; printf '%s\n' "$expected" | diff - "$prefix.left" || true
    rm -f "$prefix.left"; fail "after the uninstall, not just what was there before and another program's file (+ left, - expected)"; }
echo "ok   uninstalled after two installs: no file of the program, no folder it made and left empty"
