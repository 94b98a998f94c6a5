#!/bin/sh
# Programs whose form resource is damaged: each must say why, on stderr and
# in a box, and exit with 1 once the box is answered, not crash.
set -u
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

failed=0
for program in "$@"; do
    name=$(basename "$program")
    "$program" >/dev/null 2>"$work/err" &
    prog_pid=$!
    box=
    for _ in $(seq 100); do
        box=$(xdotool search --all --onlyvisible --pid "$prog_pid" --name '^Тест$' 2>/dev/null | head -n1) || true
        [ -n "$box" ] && break
        sleep 0.1
    done
    if [ -z "$box" ]; then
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
