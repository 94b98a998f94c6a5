#!/bin/sh
# The resource compiler refuses texts the program could not show as written.
set -u
rescomp=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS MESSAGE: runs rescomp on $work/NAME.txt
expect() {
    out=$("$rescomp" "$work/$1.txt" --cpp "$work/$1.cpp" 2>&1)
    status=$?
    if [ "$status" -ne "$2" ] || { [ -n "$3" ] && ! printf '%s' "$out" | grep -qF -- "$3"; }; then
        echo "FAIL $1: exit $status, said: $out"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}

printf 'Один абзац.' >"$work/good-text"
printf 'Один абзац.\n' >"$work/editor-newline"
printf 'Первая строка.\nВторая.' >"$work/broken-text"
printf 'Галочка ✓' >"$work/unencodable-text"
printf "object f: TForm\n  Caption = 'Тест'\n  Hint = '✓'\nend\n" >"$work/unencodable-form"
printf 'SOne = Раз\nSTwo = ✓\n' >"$work/unencodable-strings"
printf 'SOne = Раз\nSTwo 1 = Два\n' >"$work/taken-number-strings"

printf 'text 1 0 good-text\nstrings - 0 good-strings\n' >"$work/good.txt"
printf 'SOne = Раз\n' >"$work/good-strings"
printf 'text 1 0 editor-newline\n' >"$work/newline.txt"
printf 'text 1 0 broken-text\n' >"$work/broken.txt"
printf 'text 1 0 unencodable-text\n' >"$work/unencodable.txt"
printf 'form TFORM 0 unencodable-form\n' >"$work/form.txt"
printf 'strings - 0 unencodable-strings\n' >"$work/strings.txt"
printf 'text 1 0 no-such-file\n' >"$work/missing.txt"
printf 'strings - 0 taken-number-strings\n' >"$work/taken.txt"

expect good 0 ""
expect newline 0 ""
expect broken 1 "broken-text: a line break inside the text"
expect unencodable 1 "unencodable-text line 1: '✓' cannot be encoded in code page 1251"
expect form 1 "unencodable-form line 3: '✓' cannot be encoded in code page 1251"
expect strings 1 "unencodable-strings line 2: '✓' cannot be encoded in code page 1251"
expect missing 1 "cannot read"
expect taken 1 "taken-number-strings line 2: STwo takes number 1 of SOne"

echo "$((8 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
