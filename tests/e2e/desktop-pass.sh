#!/bin/sh
# The built program on a real X server with a window manager: a whole pass
# by the keyboard alone ending with "Выход", one by the mouse that chooses
# every answer by a click on its text, and a test abandoned through Alt+F4
# after first answering No.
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

# The mouse alone: "Старт", then on each question a click on the first line
# of an answer's text (the first, second, third answer in turn) and on
# "Ответить"; an answer the click missed leaves the command unavailable, and
# the pass never reaches "Выход". Points in the window's client area, from
# the form: the notebook at 8,8, the answers' labels at 36,88, 36,144 and
# 36,200 in it, the button at 389,281, 75 x 25.
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.2; }
button() { click 426 293; }
start_program "$@"
button
sleep 0.6
for q in 0 1 2 3 4 5; do
    click 104 $((104 + 56 * (q % 3)))
    button
done
sleep 0.6
button
expect_exit_0 "mouse pass"
echo "ok   whole pass by the mouse, each answer chosen by its text, exit 0"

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
echo "3 passed, 0 failed"
