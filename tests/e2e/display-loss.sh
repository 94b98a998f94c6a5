#!/bin/sh
# The display goes while the program runs: its connection killed (xkill, as
# at a forced logout) or the X server itself killed, on the start page, a
# question, the result page and with the "Запрос" box open; and the Wayland
# compositor ending under it. Each time the program must end with exit code
# 1 and one line on stderr, the program's own, naming the display: not a
# crash, nor Qt's words.
#   display-loss.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")

# One case on a desktop of its own: the server may not survive it.
run_case() (  # xkill|server start|question|result|box
    . "$here/../../scripts/desktop-session.sh"
    start_desktop || exit 1
    "$program" >/dev/null 2>"$desktop_work/err" &
    prog_pid=$!
    wid=$(find_window "$prog_pid" '^Тест$') || exit 1
    xdotool windowactivate "$wid" 2>/dev/null || true
    sleep 0.3
    key() { xdotool key "$@"; sleep 0.1; }
    # The first answer counts only once a double click's time has passed
    # since "Старт".
    start() { key Return; sleep 0.5; }
    case $2 in
        question) start ;;
        result)
            start
            for _ in 1 2 3 4 5 6; do key Tab space Return; done ;;
        box)
            start
            wmctrl -i -c "$wid"
            find_window "$prog_pid" '^Запрос$' >/dev/null || { echo "no confirmation box"; exit 1; } ;;
    esac
    kill -0 "$prog_pid" 2>/dev/null || { echo "ended before the display went"; exit 1; }
    if [ "$1" = xkill ]; then xkill -id "$wid" >/dev/null; else kill "$desktop_x_pid"; fi
    wait_for_exit "$prog_pid" 10 || { echo "still running 10 s after"; exit 1; }
    said "rudeness-test: the connection to the X display \"$DISPLAY\" broke" "$exit_status" "$desktop_work/err"
)

# said LINE STATUS FILE: the program ended with exit code STATUS and wrote
# FILE on stderr; it must be 1, and LINE alone.
said() {
    lines=$(grep -c . "$3")
    if [ "$2" -ne 1 ] || [ "$lines" -ne 1 ] || [ "$(cat "$3")" != "$1" ]; then
        echo "exit $2, $lines lines on stderr:"
        sed 's/^/    /' "$3"
        exit 1
    fi
    cat "$3"
}

# The compositor ends while the window shows (the start page: a headless
# weston takes no input).
wayland_case() (
    . "$here/../../scripts/desktop-session.sh"
    start_weston "" --backend=headless-backend.so || exit 1
    QT_QPA_PLATFORM=wayland "$program" >/dev/null 2>"$desktop_work/err" &
    prog_pid=$!
    sleep 1.5
    kill -0 "$prog_pid" 2>/dev/null || { echo "ended before the compositor went"; cat "$desktop_work/err"; exit 1; }
    kill "$desktop_weston_pid"
    wait_for_exit "$prog_pid" 10 || { echo "still running 10 s after"; exit 1; }
    said "rudeness-test: the connection to the Wayland display \"$WAYLAND_DISPLAY\" broke" "$exit_status" \
        "$desktop_work/err"
)

# A build that starts no display server skips here, not in each case.
(. "$here/../../scripts/desktop-session.sh" && skip_without_display) || exit

passed=0 failed=0
for state in start question result box; do
    for how in xkill server; do
        if out=$(run_case "$how" "$state" 2>&1); then
            echo "ok   $how on the $state page: exit 1, $out"
            passed=$((passed + 1))
        else
            echo "FAIL $how on the $state page: $out"
            failed=$((failed + 1))
        fi
    done
done
if out=$(wayland_case 2>&1); then
    echo "ok   the compositor ended: exit 1, $out"
    passed=$((passed + 1))
else
    echo "FAIL the compositor ended: $out"
    failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
