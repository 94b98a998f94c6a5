#!/bin/sh
# The faces that stand in for the form's "MS Sans Serif" where it is
# missing: the README and the manual page name the ones the Qt backend asks
# for, all of them and in its order.
#   font-lists.sh SOURCE_DIR
set -eu
src=$1
fail() { echo "FAIL: $*"; exit 1; }

faces=$(sed -n '/insertSubstitutions(QStringLiteral("MS Sans Serif")/,/);/p' "$src/platform/qt/QtApplication.cpp" |
    grep -o 'QStringLiteral("[^"]*")' | sed 's/^QStringLiteral("\(.*\)")$/\1/' | sed 1d)
[ -n "$faces" ] || fail "no substitutes for MS Sans Serif found in platform/qt/QtApplication.cpp"

# The words of a paragraph on one line, the manual page's markup left out.
paragraph() {  # FILE FIRST-LINE-PATTERN
    awk -v start="$2" '$0 ~ start { on = 1 } on && /^$|^\.(TP|SH|PP)/ && seen { exit } on { print; seen = 1 }' "$1" |
        sed 's/^\.[A-Z]* //; s/\\-/-/g' | tr '\n' ' '
}
check() {  # NAME TEXT
    pattern=$(printf '%s' "$faces" | awk 'NR > 1 { printf ".*" } { printf "%s", $0 }')
    printf '%s' "$2" | grep -q "$pattern" || fail "$1 does not name $(printf '%s' "$faces" | paste -sd, -) in this order: $2"
    for face in Tahoma "Microsoft Sans Serif"; do
        case "$2" in *"$face"*) fail "$1 names $face, which the Qt backend does not ask for" ;; esac
    done
}
check README.md "$(paragraph "$src/README.md" '^Fonts:')"
check "the manual page" "$(paragraph "$src/desktop/rudeness-test.1" '^\.B FONTCONFIG_FILE')"
echo "ok   the README and the manual page name $(printf '%s' "$faces" | paste -sd, -)"
