#!/bin/sh
# Runs a test program in a wine prefix of its own that sees only the fonts
# of a fontconfig file (besides wine's own), on a virtual display of its own:
#   fonts-run.sh WINE_RUN PREFIX FONTCONFIG_FILE PROGRAM.exe [ARGS...]
set -eu
wine_run=$1 prefix=$2
FONTCONFIG_FILE=$3
export FONTCONFIG_FILE
shift 3
unset DISPLAY
"$wine_run" --prefix "$prefix" --init
trap '"$wine_run" --prefix "$prefix" --stop' EXIT INT TERM
"$wine_run" --prefix "$prefix" "$@"
