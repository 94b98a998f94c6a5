#!/bin/sh
# Without a display the program says so in one line and exits with 1.
set -u
program=$1
check() {  # description, then the environment change
    name=$1
    shift
    err=$(env "$@" "$program" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && printf '%s' "$err" | grep -q "cannot open a window"; then
        echo "ok   $name: $err"
        return 0
    fi
    echo "FAIL $name: exit $status, stderr: $err"
    return 1
}
# A display number that no server on this machine holds.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
failed=0
check "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM || failed=$((failed + 1))
check "DISPLAY without a server" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:"$free" || failed=$((failed + 1))
echo "$((2 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
