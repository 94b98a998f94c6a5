#!/bin/sh
# Checks every shell script of the project with shellcheck: the tracked
# files named *.sh and those whose first line starts a POSIX shell or bash.
# Sourced files are followed from the folder of the script that sources them.
set -eu
cd "$(dirname "$0")/.."
# The tracked files; outside a git checkout (or without git), the tree less
# its build folder and any .git folder.
files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files
    else
        find . \( -path ./build -o -path ./.git \) -prune -o -type f -print | sed 's|^\./||'
    fi
}
scripts=$(files | while read -r f; do
    if case $f in *.sh) true ;; *) false ;; esac ||
        { [ -f "$f" ] && head -n1 "$f" | grep -Eq '^#! *(/usr)?/bin/(env +)?(ba|da)?sh( |$)'; }; then
        echo "$f"
    fi
done)
[ -n "$scripts" ] || { echo "shellcheck.sh: no shell scripts found" >&2; exit 1; }
# One name a line, and no tracked name holds a space.
# shellcheck disable=SC2086
shellcheck -x -P SCRIPTDIR $scripts
echo "shellcheck: $(echo "$scripts" | wc -l) scripts clean"
