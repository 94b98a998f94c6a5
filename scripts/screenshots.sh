#!/bin/sh
# Takes pictures of the real program under a virtual display with a window
# manager: the start page, a question with a choice made, the close
# confirmation and the result. Writes docs/screenshots/*.png at 96 dpi, for
# the README, and docs/screenshots/144dpi/*.png at 144 dpi, as a desktop
# sets it (Xft.dpi), for software centres, which want pictures at least
# 620 pixels wide.
# Needs xvfb, openbox, xdotool, x11-utils and imagemagick.
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/default/src/rudeness-test}
. scripts/desktop-session.sh
start_desktop 800x600

# The window with its frame: the window manager's parent of the client.
shoot() {
    frame=$(xwininfo -id "$1" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    sleep 0.3
    import -window "$frame" "$out/$2.png"
}
# The window's frame as the screen shows it, with what lies over it.
shoot_screen() {
    frame=$(xwininfo -id "$1" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    geometry() { xwininfo -id "$frame" | sed -n "s/^ *$1: *\(-*[0-9]*\).*/\1/p"; }
    sleep 0.3
    import -window root -crop "$(geometry Width)x$(geometry Height)+$(geometry 'Absolute upper-left X')+$(geometry 'Absolute upper-left Y')" \
        +repage "$out/$2.png"
}
click_at() {  # window, x, y in the client area at 96 dpi
    xdotool mousemove --window "$1" $(($2 * dpi / 96)) $(($3 * dpi / 96)) click 1
    sleep 0.2
}

# take DPI FOLDER: the four pictures, the screen's density at DPI.
take() {
    dpi=$1
    out=$2
    mkdir -p "$out"
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s' "$dpi")"
    # Under the locale the script is run in: the program's words are its own.
    "$program" &
    prog_pid=$!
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
    # The box alone is narrower than a software centre's pictures: there
    # it is shown over its window.
    if [ "$dpi" -eq 96 ]; then shoot "$box" confirm; else shoot_screen "$wid" confirm; fi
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
    echo "pictures at $dpi dpi in $out"
}
take 96 docs/screenshots
take 144 docs/screenshots/144dpi
