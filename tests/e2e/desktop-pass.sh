#!/bin/sh
# The built program on a real X server with a window manager, driven by the
# keyboard alone: a whole pass ending with "Выход", and a test abandoned
# through Alt+F4 after first answering No.
#   desktop-pass.sh [EMULATOR...] PROGRAM
set -eu
. "$(dirname "$0")/../../scripts/desktop-session.sh"
start_desktop

fail() { echo "FAIL: $*"; exit 1; }
expect_exit_0() {
    wait_for_exit "$prog_pid" || fail "$1: still running"
    [ "$exit_status" -eq 0 ] || fail "$1: exit code $exit_status"
}
key() { xdotool key "$@"; sleep 0.2; }
# Under an emulator (wine) the window belongs to another process: the
# display is ours alone, so its name finds it.
owner() { if [ $# -gt 1 ]; then echo ""; else echo "$prog_pid"; fi; }

# Starts the program and waits until its window has the focus.
start_program() {
    "$@" &
    prog_pid=$!
    wid=$(find_window "$(owner "$@")" '^Тест$')
    xdotool windowactivate "$wid" 2>/dev/null || true
    sleep 0.3
}

# Enter starts; on each question Space chooses the focused answer and Enter
# confirms; the result page's Enter is "Выход". Right after a page changes
# the command waits out the double-click time (at most 500 ms), as a reader
# of the new page would.
start_program "$@"
key Return
sleep 0.4
for _ in 1 2 3 4 5 6; do
    key Tab      # to the answers, unless the focus is there already
    key space
    key Return
done
sleep 0.6
key Return
expect_exit_0 "whole pass"
echo "ok   whole pass by keyboard, exit 0"

start_program "$@"
key Return
key alt+F4
find_window "$(owner "$@")" '^Запрос$' >/dev/null || fail "no confirmation box"
key Escape       # No: the box's buttons are Russian on Qt, Windows' own under wine
kill -0 "$prog_pid" 2>/dev/null || fail "No ended the program"
key alt+F4
find_window "$(owner "$@")" '^Запрос$' >/dev/null || fail "no second confirmation box"
key Return       # Yes, the default button
expect_exit_0 "abandoned test"
echo "ok   Alt+F4 asks; No stays, Yes ends with exit 0"
echo "2 passed, 0 failed"
