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
. scripts/desktop-session.sh
start_desktop 800x600

# Under the locale the script is run in: the program's words are its own.
"$program" &
prog_pid=$!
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

wid=$(find_window "$prog_pid" '^Тест$')
xdotool windowactivate "$wid" 2>/dev/null || true
shoot "$wid" start
xdotool key Return
sleep 0.3
# The second answer chosen by keyboard, so its focus mark shows.
xdotool key Tab Down
sleep 0.3
shoot "$wid" question
xdotool key alt+F4
box=$(find_window "$prog_pid" '^Запрос$')
shoot "$box" confirm
xdotool key Escape   # No: back to the question
sleep 0.3
for _ in 1 2 3 4 5 6; do
    click_at "$wid" 34 106
    xdotool key Return
    sleep 0.2
done
shoot "$wid" result
sleep 0.5   # the command waits out the double-click time after the page changes
xdotool key Return
wait "$prog_pid"
prog_pid=
echo "pictures in $out"
