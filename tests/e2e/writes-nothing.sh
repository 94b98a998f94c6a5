#!/bin/sh
# The program writes no files: started in a bare X session (no runtime
# folder, no session bus named) with an empty home and an empty temporary
# folder, taken to a question and closed through its box, it leaves both
# empty and leaves nothing running (a bus of its own); where the session's bus waits only in
# the runtime folder (as systemd's does, with no DBUS_SESSION_BUS_ADDRESS),
# the program finds it and is on the accessibility bus, and still writes
# nothing.
#   writes-nothing.sh PROGRAM
set -eu
program=$1
here=$(dirname "$0")
. "$here/../../scripts/desktop-session.sh"
start_desktop

failed=0
fail() { echo "FAIL: $*"; failed=1; }
key() { xdotool key "$@"; sleep 0.2; }

# run_program CASE [-u NAME...] [NAME=VALUE...]: the program with an empty home and temporary
# folder and the environment changes ENV; Enter starts the test, a close
# request asks, Enter says Yes. Leaves the folders in $home and $tmp.
run_program() {
    case=$1
    shift
    home=$desktop_work/$case-home tmp=$desktop_work/$case-tmp
    mkdir "$home" "$tmp"
    env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME "$@" HOME="$home" TMPDIR="$tmp" \
        "$program" >"$desktop_work/$case.out" 2>&1 &
    prog_pid=$!
    wid=$(find_window "$prog_pid" '^Тест$') || { cat "$desktop_work/$case.out"; exit 1; }
    xdotool windowactivate "$wid" 2>/dev/null || true
    sleep 0.3
}

close_program() {
    key Return
    sleep 0.5
    wmctrl -i -c "$wid"
    find_window "$prog_pid" '^Запрос$' >/dev/null || fail "$case: no confirmation box"
    key Return
    wait_for_exit "$prog_pid" || { fail "$case: still running after Yes"; kill "$prog_pid"; return; }
    [ "$exit_status" -eq 0 ] || fail "$case: exit code $exit_status"
    sed 's/^/    /' "$desktop_work/$case.out"
}

wrote() {  # what is in the home and the temporary folder
    (cd "$desktop_work" && find "$case-home" "$case-tmp" -mindepth 1 | sort | tr '\n' ' ')
}

# What outlived the program among the processes it started (a bus of its
# own, say): those with its home.
outlived() {
    for p in /proc/[0-9]*; do
        grep -qzx "HOME=$home" "$p/environ" 2>/dev/null && echo "${p#/proc/}"
    done
    return 0
}
run_program bare -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS
close_program
[ -z "$(wrote)" ] || fail "bare: the program wrote $(wrote)"
left=$(outlived)
if [ -n "$left" ]; then
    fail "bare: the program left running: $(ps -o pid=,args= -p "$(echo "$left" | paste -sd,)")"
    for p in $left; do kill "$p" 2>/dev/null || true; done
fi
[ "$failed" -eq 1 ] || echo "ok   bare X session: nothing written, no bus started"

if command -v dbus-daemon >/dev/null && /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
    run_program bus-in-runtime -u DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    on_bus=$(/usr/bin/python3 -c '
import sys, time
sys.path.insert(0, sys.argv[2])
from atspi_tree import application
end = time.monotonic() + 15
while time.monotonic() < end:
    if application(int(sys.argv[1])):
        print("yes")
        break
    time.sleep(0.2)
' "$prog_pid" "$here")
    [ "$on_bus" = yes ] || fail "bus in the runtime folder: the program is not on the accessibility bus"
    close_program
    [ -z "$(wrote)" ] || fail "bus in the runtime folder: the program wrote $(wrote)"
    [ "$failed" -eq 1 ] || echo "ok   the session's bus in the runtime folder: found, on the accessibility bus, nothing written"
else
    echo "skip the session's bus in the runtime folder: needs dbus-daemon and python3-pyatspi"
fi
exit "$failed"
