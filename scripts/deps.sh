#!/bin/sh
# Installs the Debian 12 packages the program needs: "run" to build and
# start it, "test" to build and test it too. As root, or through sudo.
set -eu
what=${1:-test}

# dpkg-dev and file: a release build's hardening flags, and cpack's package;
# libxkbcommon-dev: Qt's CMake files look for it (the program does not use it).
run_pkgs="cmake g++ make qt6-base-dev libx11-dev libxkbcommon-dev fonts-liberation dpkg-dev file"
# debhelper, build-essential, autopkgtest and mmdebstrap: the Debian source package's build,
# and its test in a clean testbed;
# git makes its release tarball.
test_pkgs="debhelper build-essential autopkgtest mmdebstrap git libgtest-dev qt6-svg-dev xvfb openbox xdotool wmctrl x11-utils at-spi2-core dbus-x11 python3-pyatspi orca desktop-file-utils appstream appstream-compose lintian man-db weston qt6-wayland clang libclang-rt-14-dev libbenchmark-dev shellcheck fonts-dejavu-core fonts-urw-base35"

case "$what" in
    run) pkgs=$run_pkgs ;;
    test) pkgs="$run_pkgs $test_pkgs" ;;
    *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

# shellcheck disable=SC2086
exec "$(dirname "$0")/apt-install.sh" $pkgs
