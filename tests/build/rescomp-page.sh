#!/bin/sh
# The resource compiler writes the web page from its template: each @Name@
# becomes that resource string's text, made safe for HTML; a word of the page
# alone ("Name page = text") stays out of the module, a file the page
# includes (--page-include NAME=FILE) goes in as it stands, and a name that is
# neither fails the build. A non-breaking space, "&nbsp;" in the strings and
# texts, is the character itself in the module and "&nbsp;" on the page.
set -u
rescomp=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

printf 'SOne = Раз и&nbsp;два\nSPage page = <b>"Два" & три</b>\nSTie page = в&nbsp;этом\n' >"$work/strings.txt"
printf 'Я&nbsp;—&nbsp;&nbsp' >"$work/text"
printf 'strings - 0 strings.txt\ntext 1 0 text\n' >"$work/manifest.txt"
printf '<p>@SOne@</p><p>@SPage@</p><p>@STie@</p>\n@media (x) {} a@b @@SOne@ @SOne\n<style>@Sheet@</style>\n' >"$work/page.in"
printf 'a > b { content: "&"; }\n' >"$work/sheet.css"
printf '@SNone@\n' >"$work/bad.in"

if "$rescomp" "$work/manifest.txt" --rc "$work/out.rc" --header "$work/out.h" --page-template "$work/page.in" \
    --page "$work/page.html" --page-include Sheet="$work/sheet.css" --depfile "$work/out.d" --cpp "$work/out.cpp"; then
    printf '<p>Раз и&nbsp;два</p><p>&lt;b&gt;&quot;Два&quot; &amp; три&lt;/b&gt;</p><p>в&nbsp;этом</p>\n@media (x) {} a@b @Раз и&nbsp;два @SOne\n<style>a > b { content: "&"; }\n</style>\n' >"$work/want"
    cmp -s "$work/page.html" "$work/want" || fail "page: $(cat "$work/page.html")"
    grep -q SPage "$work/out.h" && fail "the page's word has a number in the header"
    # The string table holds the module's string alone.
    [ "$(grep -c '^    [0-9]*, L"' "$work/out.rc")" -eq 1 ] || fail "string table: $(cat "$work/out.rc")"
    grep -qF "page.in" "$work/out.d" || fail "the depfile does not name the template"
    grep -qF "sheet.css" "$work/out.d" || fail "the depfile does not name the included file"
    grep -qF '\x0438\x00a0\x0434' "$work/out.rc" || fail "the string's non-breaking space: $(cat "$work/out.rc")"
    # Я, nbsp, dash, nbsp and an unfinished "&nbsp" as it stands.
    grep -qF '223, 160, 151, 160, 38, 110, 98, 115, 112,' "$work/out.cpp" || fail "the text's bytes: $(cat "$work/out.cpp")"
else
    fail "rescomp failed"
fi

out=$("$rescomp" "$work/manifest.txt" --page-template "$work/bad.in" --page "$work/bad.html" 2>&1) &&
    fail "an unknown name passed"
printf '%s' "$out" | grep -qF "bad.in: @SNone@ names no resource string" || fail "unknown name: $out"
out=$("$rescomp" "$work/manifest.txt" --page "$work/bad.html" 2>&1) && fail "a page without its template passed"
printf '%s' "$out" | grep -qF -- "--page and --page-template go together" || fail "no template: $out"
out=$("$rescomp" "$work/manifest.txt" --page-template "$work/page.in" --page "$work/bad.html" \
    --page-include Sheet="$work/none.css" 2>&1) && fail "a missing include passed"
printf '%s' "$out" | grep -qF "none.css" || fail "missing include: $out"

[ "$failures" -eq 0 ] && echo "ok   the page and its words"
exit "$failures"
