#!/bin/sh
# Takes pictures of the real program under a virtual display with a window
# manager: the start page, a question with a choice made, the close
# confirmation and the result. Writes docs/screenshots/*.png.
# Needs xvfb, openbox, xdotool, x11-utils and imagemagick.
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/default/src/rudeness-test}
out=docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
cleanup() {
    [ -n "${prog_pid:-}" ] && kill "$prog_pid" 2>/dev/null || true
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
x_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

# A Russian desktop: Qt takes the language of its boxes from LANGUAGE.
LANGUAGE=ru "$program" &
prog_pid=$!
find_window() {
    for _ in $(seq 100); do
        w=$(xdotool search --all --onlyvisible --pid "$prog_pid" --name "$1" 2>/dev/null | head -n1) || true
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    exit 1
}
# The window with its frame: the window manager's parent of the client.
shoot() {
    frame=$(xwininfo -id "$1" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    sleep 0.3
    import -window "$frame" "$out/$2.png"
}
click_at() {  # window, x, y in the client area
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}

wid=$(find_window '^Тест$')
xdotool windowactivate "$wid" 2>/dev/null || true
shoot "$wid" start
xdotool key Return
sleep 0.3
click_at "$wid" 34 162   # the second answer's radio button
shoot "$wid" question
xdotool key alt+F4
box=$(find_window '^Запрос$')
shoot "$box" confirm
xdotool key Escape   # No: back to the question
sleep 0.3
for _ in 1 2 3 4 5 6; do
    click_at "$wid" 34 106
    xdotool key Return
    sleep 0.2
done
shoot "$wid" result
xdotool key Return
wait "$prog_pid"
prog_pid=
echo "pictures in $out"
