#!/bin/sh
# Starts the built program under a virtual display with a window manager,
# waits for its window, closes it as the desktop does, and expects exit 0.
#   run-and-close.sh [EMULATOR...] PROGRAM
set -eu
. "$(dirname "$0")/../../scripts/desktop-session.sh"
start_desktop

"$@" >"$desktop_work/out" 2>&1 &
prog_pid=$!
# Under an emulator the window belongs to another process; the display is
# ours alone, so its name finds it.
owner=$prog_pid
[ $# -gt 1 ] && owner=
wid=$(find_window "$owner" '^Тест$') || { cat "$desktop_work/out"; exit 1; }

# A close request through the window manager, as the title bar's button sends.
wmctrl -i -c "$wid"
for _ in $(seq 100); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$prog_pid" 2>/dev/null; then echo "program still running after the close request"; exit 1; fi
status=0
wait "$prog_pid" || status=$?
prog_pid=
[ "$status" -eq 0 ] || { echo "exit code $status"; cat "$desktop_work/out"; exit 1; }
echo "window appeared and closed cleanly"
