#!/bin/sh
# The resource compiler refuses texts the program could not show as written.
set -u
rescomp=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

passes=0

# expect NAME STATUS MESSAGE: runs rescomp on $work/NAME.txt
expect() {
    out=$("$rescomp" "$work/$1.txt" --cpp "$work/$1.cpp" 2>&1)
    status=$?
    if [ "$status" -ne "$2" ] || { [ -n "$3" ] && ! printf '%s' "$out" | grep -qF -- "$3"; }; then
        echo "FAIL $1: exit $status, said: $out"
        failures=$((failures + 1))
    else
        echo "ok   $1"
        passes=$((passes + 1))
    fi
}

printf 'Один абзац.' >"$work/good-text"
printf 'Один абзац.\n' >"$work/editor-newline"
printf 'Первая строка.\nВторая.' >"$work/broken-text"
printf 'Галочка ✓' >"$work/unencodable-text"
printf "object f: TForm\n  Caption = 'Тест'\n  Hint = '✓'\nend\n" >"$work/unencodable-form"
printf 'SOne = Раз\nSTwo = ✓\n' >"$work/unencodable-strings"
printf 'SOne = Раз\nSTwo 1 = Два\n' >"$work/taken-number-strings"
# Overlong, surrogate, past U+10FFFF, truncated: C0 AF is a '/' to a lenient reader.
printf 'Один, два \300\257' >"$work/overlong-text"
printf 'SOne = Раз\nSTwo = \355\240\200\n' >"$work/surrogate-strings"
printf "object f: TForm\n  Caption = '\364\220\200\200'\nend\n" >"$work/beyond-form"
printf 'Один \342\200' >"$work/truncated-text"

printf 'text 1 0 good-text\nstrings - 0 good-strings\n' >"$work/good.txt"
printf 'SOne = Раз\n' >"$work/good-strings"
printf 'text 1 0 editor-newline\n' >"$work/newline.txt"
printf 'text 1 0 broken-text\n' >"$work/broken.txt"
printf 'text 1 0 unencodable-text\n' >"$work/unencodable.txt"
printf 'form TFORM 0 unencodable-form\n' >"$work/form.txt"
printf 'strings - 0 unencodable-strings\n' >"$work/strings.txt"
printf 'text 1 0 no-such-file\n' >"$work/missing.txt"
printf 'strings - 0 taken-number-strings\n' >"$work/taken.txt"
printf 'text 1 0 overlong-text\n' >"$work/overlong.txt"
printf 'strings - 0 surrogate-strings\n' >"$work/surrogate.txt"
printf 'form TFORM 0 beyond-form\n' >"$work/beyond.txt"
printf 'text 1 0 truncated-text\n' >"$work/truncated.txt"

expect good 0 ""
expect newline 0 ""
expect broken 1 "broken-text: a line break inside the text"
expect unencodable 1 "unencodable-text line 1: '✓' cannot be encoded in code page 1251"
expect form 1 "unencodable-form line 3: '✓' cannot be encoded in code page 1251"
expect strings 1 "unencodable-strings line 2: '✓' cannot be encoded in code page 1251"
expect missing 1 "cannot read"
expect taken 1 "taken-number-strings line 2: STwo takes number 1 of SOne"
expect overlong 1 "overlong-text line 1: not UTF-8 (bytes C0 AF)"
expect surrogate 1 "surrogate-strings line 2: not UTF-8 (bytes ED A0 80)"
expect beyond 1 "beyond-form line 2: not UTF-8"
expect truncated 1 "truncated-text line 1: not UTF-8 (bytes E2 80)"

# The icon theme's drawing: the polygons the resource compiler paints, and
# nothing it would silently leave out.
for _ in $(seq 16); do echo '................'; done >"$work/blank-16"
drawing() {  # NAME VIEWBOX LINE: a drawing whose second line is LINE
    printf '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s">\n%s\n</svg>\n' "$2" "$3" >"$work/$1.svg"
    printf 'icon ICON 0 blank-16 %s.svg\n' "$1" >"$work/$1.txt"
}
drawing drawn "0 0 32 32" '<path fill="#ff0000" d="M 1,1 L 30,1 L 15.5,30 Z M 5 5 10 5 7.5 9 Z"/>'
drawing circle "0 0 32 32" '<circle fill="#ff0000" r="3"/>'
drawing relative "0 0 32 32" '<path fill="#ff0000" d="M 1,1 l 3,3 Z"/>'
drawing stroked "0 0 32 32" '<path fill="#ff0000" stroke="#000000" d="M 1,1 L 3,3 Z"/>'
drawing oblong "0 0 32 16" '<path fill="#ff0000" d="M 1,1 L 3,3 Z"/>'
drawing named "0 0 32 32" '<path fill="red" d="M 1,1 L 3,3 Z"/>'
drawing odd "0 0 32 32" '<path fill="#ff0000" d="M 1,1 L 3 Z"/>'
expect drawn 0 ""
expect circle 1 "circle.svg line 2: <circle> is not drawn here"
expect relative 1 "relative.svg line 2: path command 'l': only absolute M, L and Z"
expect stroked 1 "stroked.svg line 2: <path> attribute stroke is not drawn here"
expect oblong 1 "oblong.svg line 1: viewBox \"0 0 32 16\" is not a square"
expect named 1 "named.svg line 2: fill \"red\" is not #rrggbb"
expect odd 1 "odd.svg line 2: a point needs x and y"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
