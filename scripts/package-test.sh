#!/bin/sh
# Makes the Debian package from the default build, installs it with apt on
# this machine, starts the installed program on a virtual desktop, checks
# its window against the installed menu entry, closes it as the desktop does
# and expects exit 0; then removes the package again. As root: CI runs it.
set -eu
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "package-test.sh installs a package: run it as root" >&2; exit 2; }
fail() { echo "FAIL: $*"; exit 1; }

rm -f build/default/rudeness-test_*.deb
(cd build/default && cpack -G DEB >/dev/null)
deb=$(ls build/default/rudeness-test_*.deb)
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "./$deb" >/dev/null
depends=$(dpkg-query -W -f='${Depends}' rudeness-test)
echo "installed $deb; Depends: $depends"
case "$depends" in *fonts-liberation*) ;; *) fail "no dependency on fonts-liberation" ;; esac
case "$depends" in *libqt6widgets6*) ;; *) fail "no library dependencies from shlibdeps" ;; esac
case "$(dpkg-query -W -f='${Recommends}' rudeness-test)" in *qt6-wayland*) ;; *) fail "does not recommend qt6-wayland" ;; esac
[ "$(man -w rudeness-test)" = /usr/share/man/man1/rudeness-test.1.gz ] || fail "man does not find the manual page"

. scripts/desktop-session.sh
start_desktop
/usr/bin/rudeness-test >"$desktop_work/out" 2>&1 &
prog_pid=$!
wid=$(find_window "$prog_pid" '^Тест$') || { cat "$desktop_work/out"; exit 1; }
class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/rudeness-test.desktop)
xprop -id "$wid" WM_CLASS | grep -q "\"$class\"\$" || fail "WM_CLASS $(xprop -id "$wid" WM_CLASS) is not '$class'"

wmctrl -i -c "$wid"
wait_for_exit "$prog_pid" || fail "still running after the close request"
[ "$exit_status" -eq 0 ] || { cat "$desktop_work/out"; fail "exit code $exit_status"; }
echo "ok   the installed /usr/bin/rudeness-test showed its window 'Тест' (class $class) and closed with exit 0"
DEBIAN_FRONTEND=noninteractive apt-get remove -y rudeness-test >/dev/null
