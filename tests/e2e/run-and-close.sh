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
wait_for_exit "$prog_pid" || { echo "program still running after the close request"; exit 1; }
[ "$exit_status" -eq 0 ] || { echo "exit code $exit_status"; cat "$desktop_work/out"; exit 1; }
echo "window appeared and closed cleanly"
