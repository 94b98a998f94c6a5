#!/bin/sh
# The resource compiler writes the web page from its template: each @Name@
# becomes that resource string's text, made safe for HTML; a word of the page
# alone ("Name page = text") stays out of the module, a file the page
# includes (--page-include NAME=FILE) goes in as it stands, and a name that is
# neither fails the build. A non-breaking space, "&nbsp;" in the strings and
# texts, is the character itself in the module and "&nbsp;" on the page.
# @FORM control=SName@ becomes the form's start page.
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

# A form's start page: its window at the notebook's first page, each element
# with the key the web backend takes it over by, the texts made safe, the
# button's caption from the string named, with its accelerator, unavailable.
cat >"$work/one.form" <<'FORM'
object fmOne: TfmOne
  Caption = 'Окно'
  ClientWidth = 200
  ClientHeight = 100
  object nbOne: TNotebook
    Width = 180
    Height = 60
    object TPage
      object laBack: TLabel
        Caption = 'A & <b>'
        ShadowOf = laHead
      end
      object laHead: TLabel
        Caption = 'A & <b>'
        Font.Height = -24
        Font.Color = clActiveCaption
        Font.Style = [fsBold]
        Describes = bnGo
      end
    end
    object TPage
      object laLater: TLabel
        Caption = 'Потом'
      end
    end
  end
  object bnGo: TButton
    Default = True
  end
end
FORM
awk '/object TPage/ && !n {print; print "      object rbFirst: TRadioButton"; print "      end"; n=1; next} 1' \
    "$work/one.form" >"$work/radio.form"
printf 'SGo = &Го && дальше\nSCloseButton 65523 = Закрыть\n' >"$work/form-strings.txt"
printf 'form TFMONE 0 one.form\nform TFMRADIO 0 radio.form\nstrings - 0 form-strings.txt\n' >"$work/forms.txt"
printf '<main>@TFMONE bnGo=SGo@</main>\n' >"$work/form.in"
if "$rescomp" "$work/forms.txt" --page-template "$work/form.in" --page "$work/form.html"; then
    page=$(cat "$work/form.html")
    for want in '<main><section class="window" data-take="fmOne.window" aria-labelledby="window-title">' \
        '<h1 class="title" data-take="fmOne.title" id="window-title">Окно</h1>' \
        'data-take="fmOne.close" type="button" aria-label="Закрыть" disabled>' \
        '<div class="client" data-take="fmOne" tabindex="-1" style="--left: 0rem; --top: 0rem; --width: 12.5rem; --height: 6.25rem;' \
        '<div class="page" data-take="nbOne.0" style="--left: 0rem; --top: 0rem; --width: 11.25rem; --height: 3.75rem;' \
        '<div class="label" data-take="laBack" id="laBack" aria-hidden="true" data-shadow="true"' \
        '<h2 class="label" data-take="laHead" id="laHead"' \
        '--font-size: 1.5rem; --font-weight: bold; --color: var(--system-2); --background: var(--system-15);' \
        '<span class="text" data-take="laHead.text">A &amp; &lt;b&gt;</span></h2>' \
        'data-default="true"' \
        ' disabled><u>Г</u>о &amp; дальше</button></div></section></main>'; do
        case $page in
        *"$want"*) ;;
        *) fail "start page: no $want in $page" ;;
        esac
    done
    case $page in *Потом*) fail "a later page is on the start page" ;; esac
else
    fail "rescomp failed on the start page"
fi
printf '@TFMONE bnGo=SNone@\n' >"$work/bad-caption.in"
out=$("$rescomp" "$work/forms.txt" --page-template "$work/bad-caption.in" --page "$work/bad.html" 2>&1) &&
    fail "a caption of no string passed"
printf '%s' "$out" | grep -qF "no resource string SNone" || fail "caption of no string: $out"
printf '@TFMRADIO@\n' >"$work/radio.in"
out=$("$rescomp" "$work/forms.txt" --page-template "$work/radio.in" --page "$work/bad.html" 2>&1) &&
    fail "a start page with a radio button passed"
printf '%s' "$out" | grep -qF "cannot show rbFirst (TRadioButton)" || fail "radio button: $out"

[ "$failures" -eq 0 ] && echo "ok   the page and its words"
exit "$failures"
