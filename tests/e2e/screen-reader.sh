#!/bin/sh
# The built program as a screen reader sees it: on a virtual desktop with
# a session bus and the accessibility bus, screen-reader.py reads and drives
# it over AT-SPI. Exits 77 (skipped) only when no session bus can start.
set -eu
program=$1
here=$(dirname "$0")
. "$here/../../scripts/desktop-session.sh"

skip_without_accessibility
start_desktop
start_accessibility_bus

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$desktop_work/out" 2>&1 &
prog_pid=$!
find_window "$prog_pid" '^Тест$' >/dev/null || { cat "$desktop_work/out"; exit 1; }

status=0
timeout 60 /usr/bin/python3 "$here/screen-reader.py" "$prog_pid" || status=$?
if [ "$status" -ne 0 ]; then cat "$desktop_work/out"; exit 1; fi

wait_for_exit "$prog_pid" || { echo "FAIL: still running after 'Выход'"; exit 1; }
[ "$exit_status" -eq 0 ] || { echo "FAIL: exit code $exit_status"; cat "$desktop_work/out"; exit 1; }
echo "ok   'Выход' ended the program with exit 0"
