#!/bin/sh
# Without a display the program says so in one line of its own, naming the
# display it could not reach or saying there was none, and exits with 1.
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
check() {  # description, what stderr must say, then the environment change
    name=$1 expected=$2
    shift 2
    err=$(env "$@" "$program" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [ "$err" = "rudeness-test: cannot open a window: $expected" ]; then
        echo "ok   $name: $err"
        return 0
    fi
    echo "FAIL $name: exit $status, stderr: $err"
    return 1
}
# A display number that no server on this machine holds; Qt, where no
# platform is named, tries a compositor the session names before X.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
failed=0 passed=0
count() { if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi; }
count check "no DISPLAY" "no display (DISPLAY is not set)" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
count check "an empty DISPLAY" "no display (DISPLAY is empty)" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=
count check "DISPLAY without a server" "cannot reach the X display \":$free\"" \
    -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY=:"$free"
count check "an empty DISPLAY under xcb, a compositor named" "cannot reach an X display (DISPLAY is empty)" \
    QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=rudeness-test-none XDG_RUNTIME_DIR="$runtime"
count check "a compositor that is not there, an empty DISPLAY" \
    "cannot reach the Wayland display \"rudeness-test-none\" or an X display (DISPLAY is empty)" \
    -u QT_QPA_PLATFORM -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP DISPLAY= WAYLAND_DISPLAY=rudeness-test-none \
    XDG_RUNTIME_DIR="$runtime"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
