#!/bin/sh
# The built program with a real screen reader: Debian's Orca, headless, on
# a virtual desktop with a session bus, an accessibility bus and a runtime
# folder of its own, so it meets no other screen reader on this machine.
# orca-pass.py takes the test by keyboard, then by mouse, and judges what
# Orca says.
#   orca-pass.sh PROGRAM
# Exits 77 (skipped) only when Orca or a session bus is not there.
set -eu
program=$1
here=$(dirname "$0")
. "$here/../../scripts/desktop-session.sh"

skip_without_accessibility orca.debug orca
start_desktop

runtime=$desktop_work/runtime
home=$desktop_work/home
mkdir -m 700 "$runtime"
mkdir -p "$home/prefs"
export XDG_RUNTIME_DIR="$runtime"
start_accessibility_bus
log=$desktop_work/orca.log
orca_pid=
# ORCA_LOG_KEEP=FILE keeps Orca's whole log, for a closer look.
trap 'if [ -n "${ORCA_LOG_KEEP:-}" ]; then cp "$log" "$ORCA_LOG_KEEP" || true; fi; kill $orca_pid 2>/dev/null || true; stop_desktop' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share GSETTINGS_BACKEND=memory \
    /usr/bin/python3 "$here/orca-headless.py" "$home/prefs" "$log" >"$desktop_work/orca.out" 2>&1 &
orca_pid=$!

status=0
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout 200 /usr/bin/python3 "$here/orca-pass.py" "$log" "$program" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- what Orca said"
    grep -a "SPEECH OUTPUT" "$log" || true
    echo "--- Orca's own output"
    tail -n 20 "$desktop_work/orca.out"
    exit 1
fi
