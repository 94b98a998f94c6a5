#!/bin/sh
# A key held down on the last question, a real key of the X server, on a
# machine made busy (two busy loops a core): Enter on the chosen answer,
# then Space on "Ответить". The result shows and stays, and one more press
# of Enter, "Выход", ends the program with exit 0. Under load the server's
# auto-repeat may reach the program late, a release and a press read apart;
# they are still the one held key.
#   held-key.sh [EMULATOR...] PROGRAM
set -eu
. "$(dirname "$0")/../../scripts/desktop-session.sh"
start_desktop

busy_pids=
stop_busy() {
    # SIGTERM: timeout passes it on to its loop.
    for pid in $busy_pids; do kill "$pid" 2>/dev/null || true; done
    busy_pids=
}
trap 'stop_busy; stop_desktop' EXIT

fail() { echo "FAIL: $*"; exit 1; }
# Under an emulator (wine) the window belongs to another process: the
# display is ours alone, so its name finds it.
owner() { if [ $# -gt 1 ]; then echo ""; else echo "$prog_pid"; fi; }

# Repeats at 50 a second, as quick as a desktop's settings go: more
# chances for one to be read late. (XkbSetAutoRepeatRate on the core
# keyboard, which xdotool's keyboard follows.)
python3 -c 'import ctypes
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
d = ctypes.c_void_p(x.XOpenDisplay(None))
assert d.value and x.XkbSetAutoRepeatRate(d, 0x100, 660, 20)
x.XCloseDisplay(d)' || fail "cannot set the auto-repeat rate"

# hold KEY PROGRAM...: a run of the program to the last question, where
# KEY is held down for 3 s (some 115 repeats, nearly all well past the
# double-click time), after the key $before if one is set.
hold() {
    held=$1
    shift
    "$@" &
    prog_pid=$!
    wid=$(find_window "$(owner "$@")" '^Тест$')
    xdotool windowactivate "$wid" 2>/dev/null || true
    sleep 0.3
    # To the last question, each answer chosen by Space; after each change
    # of page the command waits out the double-click time (at most 500 ms).
    xdotool key Return
    sleep 0.6
    for q in 1 2 3 4 5 6; do
        xdotool key Tab space
        [ "$q" -lt 6 ] && xdotool key Return
        sleep 0.6
    done
    [ -n "$before" ] && xdotool key "$before"
    # Busy loops that end by themselves, should this script be killed.
    for _ in $(seq $(($(nproc) * 2))); do
        timeout 15 sh -c 'while :; do :; done' &
        busy_pids="$busy_pids $!"
    done
    sleep 0.3
    xdotool keydown "$held"
    sleep 3
    xdotool keyup "$held"
    stop_busy

    sleep 0.5
    kill -0 "$prog_pid" 2>/dev/null || fail "$held held: it also pressed \"Выход\": the program ended"
    xdotool key Return
    wait_for_exit "$prog_pid" || fail "$held held: no result: Enter after it left the program running"
    [ "$exit_status" -eq 0 ] || fail "$held held: exit code $exit_status"
    echo "ok   $held held for 3 s on a busy machine showed the result once, and \"Выход\" then ended with exit 0"
}

before=
hold Return "$@"
before=Tab  # from the answer to "Ответить"
hold space "$@"
