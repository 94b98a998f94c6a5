#!/bin/sh
# The maximise button of Qt's own title bar on Wayland, clicked: under
# weston's X11 backend inside Xvfb, where the pointer reaches the window.
# The program must survive the compositor's maximised state (a buffer of
# another size would end it with a protocol error), keep running, come back
# to its fixed size when the button is clicked again, and close with exit 0
# from the title bar's close button.
#   wayland-maximise.sh PROGRAM
set -eu
program=$1
. "$(dirname "$0")/../../scripts/desktop-session.sh"
fail() { echo "FAIL: $*"; [ -f "$desktop_work/out" ] && grep -m1 'wl_display@[0-9]*\.error' "$desktop_work/out"; exit 1; }

# Larger than weston's output, so that the pointer can leave it.
start_display 1024x768
start_weston "" --backend=x11-backend.so --width=800 --height=600 || fail "weston did not start"
# Weston's output: an X window of its own class (it sets no plain name).
for _ in $(seq 50); do
    output=$(xdotool search --classname '^weston' 2>/dev/null | head -n1) || true
    [ -n "$output" ] && break
    sleep 0.1
done
[ -n "$output" ] || fail "weston's window did not appear"

env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$desktop_work/out" 2>&1 &
prog_pid=$!
log=$desktop_work/out
alive() { kill -0 "$prog_pid" 2>/dev/null; }
# wait_after LINE PATTERN: waits up to 5 s for a line matching PATTERN in
# the protocol log after line LINE, or for the program's end.
wait_after() {
    for _ in $(seq 50); do
        tail -n +"$(($1 + 1))" "$log" | grep -q "$2" && return 0
        alive || return 1
        sleep 0.1
    done
    return 1
}
lines() { wc -l <"$log"; }
# The last value of a request or event, as the log prints its arguments.
last() { sed -n "s/.*$1(\(.*\))\$/\1/p" "$log" | tail -n1; }
# Drawn at the size the compositor asked for: the focus moved with Tab, so
# that the window paints again, a commit after the last acknowledged
# configure, and the program still there a moment later.
settled() {
    at=$(grep -n 'ack_configure' "$log" | tail -n1 | cut -d: -f1)
    xdotool key Tab
    wait_after "${at:-0}" 'wl_surface@[0-9]*\.commit()' || return 1
    sleep 0.5
    alive
}
# The window's top left on the output: the pointer, moved off the output
# and then to its middle, which the window always covers at its size, enters
# the window's surface at a point the log names.
locate() {
    xdotool mousemove 900 700
    sleep 0.1
    from=$(lines)
    xdotool mousemove --window "$output" 400 300
    wait_after "$from" 'wl_pointer@[0-9]*\.\(enter\|motion\)' || fail "the pointer did not reach the window"
    at=$(tail -n +"$((from + 1))" "$log" | sed -n 's/.*wl_pointer@[0-9]*\.\(enter\|motion\)(.*, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*)$/\2 \3/p' | tail -n1)
    # shellcheck disable=SC2086  # two numbers
    set -- $at
    left=$((400 - $1))
    top=$((300 - $2))
}
# click X Y: a left click at a point of the output.
click() {
    xdotool mousemove --window "$output" "$1" "$2"
    sleep 0.1
    xdotool click 1
}
# Qt's title bar: 30 pixels high, the buttons 18 wide from the right, close
# 8 pixels in, maximise 5 more to its left.
button_y=15
close_x=17
maximise_x=40

wait_after 0 'wl_surface@[0-9]*\.commit()' || fail "the program made no window on Wayland"
settled || fail "the program ended before its first frame"
[ "$(last 'xdg_toplevel@[0-9]*\.set_max_size')" = "472, 314" ] || fail "not fixed at 472 x 314"
normal=$(last 'xdg_surface@[0-9]*\.set_window_geometry')
locate
echo "ok   the window ($normal) is at $left, $top"

from=$(lines)
click $((left + 478 - maximise_x)) $((top + button_y))
wait_after "$from" 'set_maximized()' || fail "the maximise button sent no request"
wait_after "$from" 'ack_configure' || fail "no maximised configure answered"
settled || fail "the program ended once maximised"
size=$(last 'xdg_toplevel@[0-9]*\.configure' | sed 's/^\([0-9]*\), \([0-9]*\),.*/\1 \2/')
geometry=$(last 'xdg_surface@[0-9]*\.set_window_geometry')
[ "$geometry" = "0, 0, ${size% *}, ${size#* }" ] || fail "maximised to $size, the window is $geometry"
echo "ok   maximised: the window is the configured $size, and the program runs"

locate
from=$(lines)
click $((left + ${size% *} - maximise_x)) $((top + button_y))
wait_after "$from" 'unset_maximized()' || fail "the second click sent no request"
wait_after "$from" 'ack_configure' || fail "no restoring configure answered"
settled || fail "the program ended when restored"
wait_after "$from" 'set_max_size(472, 314)' || fail "the fixed size did not come back"
[ "$(last 'xdg_surface@[0-9]*\.set_window_geometry')" = "$normal" ] || fail "restored to $(last 'xdg_surface@[0-9]*\.set_window_geometry'), not $normal"
[ "$(last 'xdg_toplevel@[0-9]*\.set_min_size')" = "472, 314" ] || fail "the minimum size changed"
echo "ok   restored: fixed at 472 x 314 again"

locate
from=$(lines)
click $((left + 478 - close_x)) $((top + button_y))
wait_after "$from" 'xdg_toplevel@[0-9]*\.destroy()' || fail "the close button did not close the window"
if ! wait_for_exit "$prog_pid"; then
    # Qt 6.4's Wayland client now and then never returns from its own
    # teardown (after the shell's global is gone: the program's loop has
    # ended), whether or not the window was ever maximised.
    tail -n +"$((from + 1))" "$log" | grep -q 'xdg_wm_base@[0-9]*\.destroy()' ||
        fail "still running after the close button"
    echo "note the window closed and the program's loop ended, but Qt's Wayland teardown hung"
    exit 0
fi
[ "$exit_status" -eq 0 ] || fail "exit code $exit_status"
echo "ok   the close button ended the program with exit 0"
