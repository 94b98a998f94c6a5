#!/bin/sh
# The resource compiler's depfile names every output and every file the
# module was made from: the manifest, each source it lists, a replacement,
# also in a folder whose name holds a space.
set -u
rescomp=$1
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
work="$top/with space"
mkdir "$work"
printf 'Один абзац.' >"$work/one.txt"
printf 'Другой.' >"$work/two.txt"
printf 'Замена.' >"$work/replacement.txt"
printf 'SOne = Раз\n' >"$work/strings.txt"
printf 'text 1 0 one.txt\ntext 2 0 two.txt\nstrings - 0 strings.txt\n' >"$work/manifest.txt"

"$rescomp" "$work/manifest.txt" --cpp "$work/out.cpp" --header "$work/out.h" --depfile "$work/out.d" \
    --replace RCDATA:2="$work/replacement.txt" || { echo "FAIL: rescomp failed"; exit 1; }
failures=0
escaped="$top/with\\ space"
expect() {  # what, the escaped path that must be there
    if grep -qF -- "$2" "$work/out.d"; then
        echo "ok   $1"
    else
        echo "FAIL $1: no $2 in"
        sed 's/^/    /' "$work/out.d"
        failures=$((failures + 1))
    fi
}
expect "targets" "$escaped/out.cpp $escaped/out.h:"
expect "manifest" "$escaped/manifest.txt"
expect "a source" "$escaped/one.txt"
expect "a replaced source" "$escaped/two.txt"
expect "the replacement" "$escaped/replacement.txt"
expect "strings" "$escaped/strings.txt"
echo "$((6 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
