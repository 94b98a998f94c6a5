#!/bin/sh
# Writes the release tarball of a commit, rudeness-test-VERSION.tar.gz:
#   scripts/release-tarball.sh [COMMIT [OUT_DIR]]
# (HEAD and the current folder by default). It holds the commit's files
# under rudeness-test-VERSION/, dated the commit's time, compressed with no
# name or time of its own: one commit gives the same bytes wherever and
# whenever it is made. Built without git, the tree dates its outputs from
# debian/changelog, as a checkout does.
set -eu
commit=${1:-HEAD}
out=${2:-.}
fail() { echo "release-tarball.sh: $*" >&2; exit 1; }
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel 2>/dev/null) ||
    fail "$(dirname "$0") is not in a git checkout: a release tarball is made from a commit"
git -C "$top" rev-parse --verify --quiet "$commit^{commit}" >/dev/null || fail "no commit '$commit' in $top"
[ -d "$out" ] || fail "no folder '$out' to write the tarball into"
version=$(git -C "$top" show "$commit:CMakeLists.txt" | sed -n 's/^project([a-z_]* VERSION \([0-9.]*\) .*/\1/p')
[ -n "$version" ] || fail "no project version in $commit:CMakeLists.txt"
name=rudeness-test-$version
# Modes and line ends as committed, whatever this user's git settings.
git -C "$top" -c tar.umask=0022 -c core.autocrlf=false -c core.eol=lf archive --format=tar --prefix="$name/" "$commit" | gzip -9n >"$out/$name.tar.gz.part"
mv "$out/$name.tar.gz.part" "$out/$name.tar.gz"
echo "$out/$name.tar.gz"
