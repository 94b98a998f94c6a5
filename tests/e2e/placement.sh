#!/bin/sh
# Where the window opens: its frame, title bar included, centred on the
# screen's work area to a pixel; on a screen too small for it, the frame's
# top-left corner, and with it the title bar, on the work area.
#   placement.sh WIDTHxHEIGHT [EMULATOR...] PROGRAM
# The caller may make the window larger than the screen (QT_SCALE_FACTOR, or
# a small screen).
set -eu
size=$1
shift
. "$(dirname "$0")/../../scripts/desktop-session.sh"
start_desktop "$size"

"$@" >"$desktop_work/out" 2>&1 &
prog_pid=$!
owner=$prog_pid
[ $# -gt 1 ] && owner=
wid=$(find_window "$owner" '^Тест$') || { cat "$desktop_work/out"; exit 1; }
sleep 0.5

# The window manager's frame is the client's parent.
frame=$(xwininfo -id "$wid" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
geometry() { xwininfo -id "$1" | sed -n "s/^ *$2: *\(-*[0-9]*\).*/\1/p"; }
fx=$(geometry "$frame" 'Absolute upper-left X')
fy=$(geometry "$frame" 'Absolute upper-left Y')
fw=$(geometry "$frame" 'Width')
fh=$(geometry "$frame" 'Height')
cy=$(geometry "$wid" 'Absolute upper-left Y')
# x, y, width, height of the work area (the first desktop's).
# shellcheck disable=SC2046  # four numbers, split into $1..$4
set -- $(xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,//g')
echo "work area $1,$2 ${3}x$4; frame at $fx,$fy, ${fw}x$fh; client top $cy"
status=0
{ [ "$fx" -ge "$1" ] && [ "$fy" -ge "$2" ]; } || { echo "FAIL: the frame's top-left lies off the work area"; status=1; }
{ [ "$fx" -lt $(($1 + $3)) ] && [ "$cy" -lt $(($2 + $4)) ]; } || { echo "FAIL: the title bar lies off the work area"; status=1; }
[ "$status" -eq 0 ] && echo "ok   frame and title bar on the work area"
if [ "$fw" -le "$3" ] && [ "$fh" -le "$4" ]; then
    # Twice the centres, in whole pixels: an odd remainder is half a pixel.
    dx=$((2 * fx + fw - 2 * $1 - $3)) dy=$((2 * fy + fh - 2 * $2 - $4))
    if [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]; then
        echo "ok   frame centred on the work area"
    else
        echo "FAIL: the frame's centre lies $((dx / 2)),$((dy / 2)) px off the work area's"
        status=1
    fi
fi
exit "$status"
