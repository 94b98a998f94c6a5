#!/bin/sh
# Programs whose form resource is damaged: each must say why, on stderr and
# in a box, and exit with 1 once the box is answered, not crash.
set -u
. "$(dirname "$0")/../../scripts/desktop-session.sh"
start_desktop
work=$desktop_work

failed=0
for program in "$@"; do
    name=$(basename "$program")
    "$program" >/dev/null 2>"$work/err" &
    prog_pid=$!
    if ! box=$(find_window "$prog_pid" '^Тест$'); then
        echo "FAIL $name: no box appeared"; cat "$work/err"; failed=$((failed + 1)); continue
    fi
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    sleep 0.2
    xdotool key Return
    if ! wait_for_exit "$prog_pid" 5; then
        echo "FAIL $name: still running after the box was answered"; failed=$((failed + 1)); continue
    fi
    err=$(cat "$work/err")
    if [ "$exit_status" -eq 1 ] && printf '%s' "$err" | grep -q '^form TFMMAIN line [0-9]*: '; then
        echo "ok   $name: exit 1, $err"
    else
        echo "FAIL $name: exit $exit_status, stderr: $err"; failed=$((failed + 1))
    fi
done
[ "$failed" -eq 0 ]
