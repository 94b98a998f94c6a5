#!/bin/sh
# The program natively on Wayland: under weston's headless backend, in a
# runtime folder of its own, with Qt's Wayland plugin. Checks what the
# program asks of the compositor (WAYLAND_DEBUG=client): the title, the app
# id (the menu entry's name, so that the desktop matches the two) and a
# fixed size; takes a screenshot of the start page and checks that the
# window is in it; then takes the test to its end over the accessibility
# bus and expects "Выход" to end the program with exit 0.
#   wayland.sh PROGRAM DESKTOP_ENTRY SCREENSHOT_OUT
set -eu
program=$1
entry=$2
shot_out=$3
here=$(dirname "$0")
fail() { echo "FAIL: $*"; exit 1; }
. "$here/../../scripts/desktop-session.sh"

# A plain background (the panel's clock would change the picture); --debug
# lets the screenshooter read the output.
start_weston "background-color=0xff305070" --backend=headless-backend.so --debug --width=800 --height=600 ||
    fail "weston did not start"

shoot() {  # the output as a PNG file, named $1
    (cd "$desktop_work" && rm -f wayland-screenshot-*.png && timeout 10 weston-screenshooter >/dev/null 2>&1) ||
        fail "weston-screenshooter"
    mv "$desktop_work"/wayland-screenshot-*.png "$1"
}
# The desktop as it looks once its shell has drawn the background.
for _ in $(seq 50); do
    shoot "$desktop_work/desktop.png"
    [ "$(/usr/bin/python3 "$here/png-box.py" "$desktop_work/desktop.png")" = 305070 ] && break
    sleep 0.1
done

start_session_bus || fail "no session bus"

unset DISPLAY
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$desktop_work/out" 2>&1 &
prog_pid=$!
wait_for_first_frame "$prog_pid" "$desktop_work/out" || true
request() { sed -n "s/.*-> xdg_toplevel@[0-9]*\.$1(\(.*\))\$/\1/p" "$desktop_work/out" | tail -n1; }
title=$(request set_title)
app_id=$(request set_app_id)
min=$(request set_min_size)
max=$(request set_max_size)
[ -n "$title" ] || { tail -n 20 "$desktop_work/out"; fail "the program made no window on Wayland"; }
[ "$title" = '"Тест"' ] || fail "title $title"
want_id=\"$(basename "$entry" .desktop)\"
[ "$app_id" = "$want_id" ] || fail "app id $app_id, the menu entry is $want_id"
{ [ "$min" = "472, 314" ] && [ "$max" = "472, 314" ]; } || fail "size between $min and $max, not fixed at 472, 314"
echo "ok   on Wayland: title $title, app id $app_id, fixed size $max"

geometry=$(sed -n 's/.*-> xdg_surface@[0-9]*\.set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\))$/\1 \2/p' "$desktop_work/out" | tail -n1)
# The window with its title bar covers what changed, and shows more than a
# plain fill; a busy machine may show it a moment late.
for _ in $(seq 10); do
    shoot "$desktop_work/start.png"
    box=$(/usr/bin/python3 "$here/png-box.py" "$desktop_work/desktop.png" "$desktop_work/start.png") || fail "png-box.py"
    # shellcheck disable=SC2086  # three numbers
    set -- $box
    [ "$1 $2" = "$geometry" ] && [ "$3" -gt 10 ] && break
    sleep 0.3
done
cp "$desktop_work/start.png" "$shot_out"
[ "$1 $2" = "$geometry" ] || fail "the screenshot changed in $1 x $2 pixels, the window is $geometry"
[ "$3" -gt 10 ] || fail "the window in the screenshot has only $3 colours"
echo "ok   the screenshot ($shot_out) shows the $geometry window, in $3 colours"

status=0
timeout 60 /usr/bin/python3 "$here/screen-reader.py" "$prog_pid" >"$desktop_work/reader" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$desktop_work/reader"; fail "the pass over the accessibility bus"; }
wait_for_exit "$prog_pid" || fail "still running after 'Выход'"
[ "$exit_status" -eq 0 ] || { tail -n 20 "$desktop_work/out"; fail "exit code $exit_status"; }
echo "ok   the whole test passed on Wayland; 'Выход' ended the program with exit 0"
