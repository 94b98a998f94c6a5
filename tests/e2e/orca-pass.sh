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

log=$desktop_work/orca.log
# ORCA_LOG_KEEP=FILE keeps Orca's whole log, for a closer look.
trap 'if [ -n "${ORCA_LOG_KEEP:-}" ]; then cp "$log" "$ORCA_LOG_KEEP" || true; fi; stop_desktop' EXIT
start_screen_reader "$here/orca-headless.py" "$log"

status=0
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout 200 /usr/bin/python3 "$here/orca-pass.py" "$log" "$program" || status=$?
if [ "$status" -ne 0 ]; then
    show_screen_reader "$log"
    exit 1
fi
