#!/bin/sh
# Installs the Debian 12 packages that the Windows build and its tests need:
# the mingw-w64 cross compiler (posix threads, for GoogleTest), wine (64-bit
# only), a virtual display with a window manager, the GoogleTest sources,
# icoutils for the resource check, NSIS for the installer, osslsigncode and
# openssl for signing it. As root, or through sudo. --print only
# lists them.
set -eu
pkgs="cmake make g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 xvfb openbox
      xdotool wmctrl x11-utils googletest icoutils python3 util-linux fonts-wine fonts-dejavu-core fonts-urw-base35 nsis osslsigncode openssl"
if [ "${1:-}" = "--print" ]; then
    # One line: the list's own line break and indentation go.
    # shellcheck disable=SC2086
    echo $pkgs
    exit 0
fi
# shellcheck disable=SC2086
exec "$(dirname "$0")/apt-install.sh" $pkgs
