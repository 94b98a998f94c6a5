#!/bin/sh
# Starts the built program under a virtual display with a window manager,
# waits for its window, closes it as the desktop does, and expects exit 0.
#   run-and-close.sh [EMULATOR...] PROGRAM
set -eu
work=$(mktemp -d)
cleanup() {
    [ -n "${prog_pid:-}" ] && kill "$prog_pid" 2>/dev/null || true
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
x_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

"$@" >"$work/out" 2>&1 &
prog_pid=$!
wid=
for _ in $(seq 100); do
    # The display is ours alone; under an emulator the window's process is
    # not the one started here.
    wid=$(xdotool search --all --onlyvisible --name '^Тест$' 2>/dev/null | head -n1) || true
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "no window titled Тест appeared"; cat "$work/out"; exit 1; }

# A close request through the window manager, as the title bar's button sends.
wmctrl -i -c "$wid"
for _ in $(seq 100); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$prog_pid" 2>/dev/null; then echo "program still running after the close request"; exit 1; fi
status=0
wait "$prog_pid" || status=$?
prog_pid=
[ "$status" -eq 0 ] || { echo "exit code $status"; cat "$work/out"; exit 1; }
echo "window appeared and closed cleanly"
