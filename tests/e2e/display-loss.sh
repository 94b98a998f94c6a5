#!/bin/sh
# The display goes while the program runs: its connection killed (xkill, as
# at a forced logout) or the X server itself killed, on the start page, a
# question, the result page and with the "Запрос" box open; its requests
# finding the connection closed; and the Wayland compositor ending under it. Each time the program must end with exit code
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
    wait_for_exit "$prog_pid" 30 || { echo "still running 30 s after"; exit 1; }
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

# The display goes while the program is writing to it: its requests find
# the connection closed before it has read the connection's end (a race when
# the server dies; made certain here by a display in front of the real one
# that stops reading). The program must tell the loss, not die of SIGPIPE.
deaf_case() (
    . "$here/../../scripts/desktop-session.sh"
    start_desktop || exit 1
    /usr/bin/python3 "$here/deaf-display.py" >"$desktop_work/deaf" &
    deaf_pid=$!
    trap 'kill "$deaf_pid" 2>/dev/null; stop_desktop' EXIT
    for _ in $(seq 100); do [ -s "$desktop_work/deaf" ] && break; sleep 0.1; done
    deaf=$(cat "$desktop_work/deaf")
    [ -n "$deaf" ] || { echo "the display in front did not start"; exit 1; }
    DISPLAY=$deaf "$program" >/dev/null 2>"$desktop_work/err" &
    prog_pid=$!
    wid=$(find_window "$prog_pid" '^Тест$') || exit 1
    xdotool windowactivate "$wid" 2>/dev/null || true
    sleep 0.3
    kill -USR1 "$deaf_pid"
    # The focus moves: the program draws, and its requests go nowhere.
    xdotool key Tab
    sleep 0.5
    kill "$deaf_pid"
    wait_for_exit "$prog_pid" 30 || { echo "still running 30 s after"; exit 1; }
    said "rudeness-test: the connection to the X display \"$deaf\" broke" "$exit_status" "$desktop_work/err"
)

# The compositor ends while the window shows (the start page: a headless
# weston takes no input), once the program has drawn its first frame there
# (the client's protocol trace, a busy machine's late frame included); the
# trace's lines are not the program's to say.
wayland_case() (
    . "$here/../../scripts/desktop-session.sh"
    start_weston "" --backend=headless-backend.so || exit 1
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >/dev/null 2>"$desktop_work/trace" &
    prog_pid=$!
    wait_for_first_frame "$prog_pid" "$desktop_work/trace" 30 || true
    untraced() { grep -v '^\[' "$desktop_work/trace"; }
    kill -0 "$prog_pid" 2>/dev/null || { echo "ended before the compositor went"; untraced; exit 1; }
    kill "$desktop_weston_pid"
    wait_for_exit "$prog_pid" 30 || { echo "still running 30 s after"; exit 1; }
    untraced >"$desktop_work/err"
    said "rudeness-test: the connection to the Wayland display \"$WAYLAND_DISPLAY\" broke" "$exit_status" \
        "$desktop_work/err"
)

# A build that starts no display server skips here, not in each case.
(. "$here/../../scripts/desktop-session.sh" && skip_without_display) || exit

passed=0 failed=0
# check WHAT CASE ARGS...: runs one case and tells how it went.
check() {
    what=$1
    shift
    if out=$("$@" 2>&1); then
        echo "ok   $what: exit 1, $out"
        passed=$((passed + 1))
    else
        echo "FAIL $what: $out"
        failed=$((failed + 1))
    fi
}
for state in start question result box; do
    for how in xkill server; do check "$how on the $state page" run_case "$how" "$state"; done
done
check "the display stopped reading the program's requests" deaf_case
check "the compositor ended" wayland_case
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
