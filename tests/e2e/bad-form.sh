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
    for _ in $(seq 50); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
    status=0
    if kill -0 "$prog_pid" 2>/dev/null; then
        echo "FAIL $name: still running after the box was answered"; failed=$((failed + 1)); continue
    fi
    wait "$prog_pid" || status=$?
    prog_pid=
    err=$(cat "$work/err")
    if [ "$status" -eq 1 ] && printf '%s' "$err" | grep -q '^form TFMMAIN line [0-9]*: '; then
        echo "ok   $name: exit 1, $err"
    else
        echo "FAIL $name: exit $status, stderr: $err"; failed=$((failed + 1))
    fi
done
[ "$failed" -eq 0 ]
