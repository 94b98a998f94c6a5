#!/bin/sh
# Runs a test program on an X server of its own, so that what it measures is
# what a screen shows.
#   on-display.sh PROGRAM [ARGS...]
set -eu
. "$(dirname "$0")/../../scripts/desktop-session.sh"
start_display
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
