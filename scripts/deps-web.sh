#!/bin/sh
# Installs what the web page's build and its tests need: Debian's emscripten
# (with acorn for its optimiser), the host's compiler for the resource
# compiler that runs during the build, headless chromium with its WebDriver and
# Selenium, the fonts the page is laid out for and one wider that the tests
# fit texts with (fonts-liberation), GoogleTest's sources for the window
# tests built into pages, and axe-core from the npm registry for the
# accessibility audit,
# kept in build/npm. As root, or through sudo. --print only lists the
# Debian packages.
set -eu
cd "$(dirname "$0")/.."
pkgs="cmake make g++ python3 emscripten node-acorn googletest chromium chromium-driver python3-selenium fonts-liberation"
# Node's own builds bring npm with them; Debian's nodejs needs its package.
command -v npm >/dev/null 2>&1 || pkgs="$pkgs npm"
if [ "${1:-}" = "--print" ]; then
    # shellcheck disable=SC2086
    echo $pkgs
    exit 0
fi
# shellcheck disable=SC2086
scripts/apt-install.sh $pkgs
axe_version=4.14.1
if [ ! -f build/npm/node_modules/axe-core/axe.min.js ] ||
    ! grep -q "\"version\": \"$axe_version\"" build/npm/node_modules/axe-core/package.json; then
    mkdir -p build/npm
    npm install --prefix build/npm --no-save --no-audit --no-fund --ignore-scripts "axe-core@$axe_version"
fi
