#!/bin/sh
# The web page with a real screen reader: chromium, not headless (only a
# browser on a display shows its accessibility tree over AT-SPI), on a
# virtual desktop with the suite's headless Orca. orca_page.py takes the
# test by keyboard and judges what Orca says.
#   orca-page.sh SITE
# Exits 77 (skipped) only when Orca, a session bus or chromium is not there.
set -eu
site=$1
here=$(dirname "$0")
. "$here/../../scripts/desktop-session.sh"

skip_without_accessibility orca.debug orca
if [ ! -x "${RUDENESS_CHROMIUM:-/usr/bin/chromium}" ]; then
    echo "SKIP: needs chromium"
    exit 77
fi
start_desktop

log=$desktop_work/orca.log
# ORCA_LOG_KEEP=FILE keeps Orca's whole log, for a closer look.
trap 'if [ -n "${ORCA_LOG_KEEP:-}" ]; then cp "$log" "$ORCA_LOG_KEEP" || true; fi; stop_desktop' EXIT
start_screen_reader "$here/../e2e/orca-headless.py" "$log"

status=0
timeout 240 /usr/bin/python3 "$here/orca_page.py" "$log" "$site" "$desktop_work" || status=$?
if [ "$status" -ne 0 ]; then
    show_screen_reader "$log"
    exit 1
fi
