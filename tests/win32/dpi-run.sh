#!/bin/sh
# Runs a test program in a wine prefix of its own whose screen has 144 dots
# per inch, on a virtual display of its own:
#   dpi-run.sh WINE_RUN PREFIX PROGRAM.exe [ARGS...]
set -eu
wine_run=$1 prefix=$2
shift 2
unset DISPLAY
"$wine_run" --prefix "$prefix" --init
trap '"$wine_run" --prefix "$prefix" --stop' EXIT INT TERM
# What the display settings write, read when a process starts. (Setting
# HKCC\Software\Fonts as well hangs wine 8's reg in a fresh prefix.)
"$wine_run" --prefix "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
"$wine_run" --prefix "$prefix" "$@"
