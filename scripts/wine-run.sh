#!/bin/sh
# Runs a cross-built Windows program under wine, for ctest and by hand:
#   wine-run.sh [--prefix DIR] PROGRAM.exe [ARGS...]
# The wine prefix is the build's own (made once, on first use); without a
# DISPLAY a virtual X server is started for this run and stopped after it.
set -eu

prefix=${WINEPREFIX:-}
if [ "${1:-}" = "--prefix" ]; then
    prefix=$2
    shift 2
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [--prefix DIR] PROGRAM.exe [ARGS...]" >&2
    exit 2
fi
[ -n "$prefix" ] || prefix=$(dirname "$(readlink -f "$1")")/wine

export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No Mono or Gecko: the prefix is made without asking to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    # Tests run in parallel; only one of them makes the prefix.
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            wineboot -i >/dev/null 2>&1
            wineserver -w
        fi
    ) 9>"$WINEPREFIX.lock"
fi

xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -f "${displayfile:-}"
}
trap cleanup EXIT INT TERM

if [ -z "${DISPLAY:-}" ]; then
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$displayfile" ] && break
        sleep 0.05
    done
    [ -s "$displayfile" ] || { echo "$0: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$displayfile")"
fi

# Not exec: the virtual display must outlive the program and then go.
set +e
wine "$@"
rc=$?
exit $rc
