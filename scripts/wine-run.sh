#!/bin/sh
# Runs a cross-built Windows program under wine, for ctest and by hand:
#   wine-run.sh [--prefix DIR] PROGRAM.exe [ARGS...]
#   wine-run.sh [--prefix DIR] --init    makes the prefix and keeps its wine up
#   wine-run.sh [--prefix DIR] --stop    ends what --init started
# The prefix defaults to build/windows/wine. Without a DISPLAY the program
# runs on the virtual X server that --init started (one for all tests, as
# wine's desktop process belongs to one display), else on one of its own.
set -eu

prefix=${WINEPREFIX:-$(dirname "$(readlink -f "$0")")/../build/windows/wine}
if [ "${1:-}" = "--prefix" ]; then
    prefix=$2
    shift 2
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [--prefix DIR] PROGRAM.exe [ARGS...] | --init | --stop" >&2
    exit 2
fi
mkdir -p "$prefix"
prefix=$(readlink -f "$prefix")

export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No Mono or Gecko: the prefix is made without asking to install them.
# Wine's menu builder turns the prefix's shortcuts and file types into the
# host's menu entries: here they land in the prefix's own folder, never in the
# user's home. RUDENESS_WINE_NO_MENUS=1 turns it off altogether, for the
# installer's test, which makes a shortcut; the window tests keep it, as
# without it each of their processes lingers some 15 s after its window goes.
export WINEDLLOVERRIDES="mscoree,mshtml=${RUDENESS_WINE_NO_MENUS:+;winemenubuilder.exe=d}"
if [ -z "${RUDENESS_WINE_NO_MENUS:-}" ]; then
    export XDG_DATA_HOME="$prefix/host/data" XDG_CONFIG_HOME="$prefix/host/config"
fi
export WINEARCH=win64
# Wine's caches, and the window manager's log, stay in the prefix too, and
# so does the folder of wineserver's socket, which Debian's wine makes in
# TMPDIR, unless the socket's path would be too long there (108 bytes).
export XDG_CACHE_HOME="$prefix/host/cache"
if [ "${#prefix}" -lt 45 ]; then
    mkdir -p "$prefix/host/tmp"
    export TMPDIR="$prefix/host/tmp"
fi

display_file=$prefix/.xvfb-display
xvfb_pid_file=$prefix/.xvfb-pid
# On the prefix's own display wine has a session bus of the prefix's own, in
# a runtime folder of its own: libdbus, finding none, would start one and
# note it in the home folder.
runtime=$prefix/.runtime
bus_file=$prefix/.bus

# Starts the bus; prints its address and pid.
start_bus() {
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    dbus-daemon --session --address="unix:path=$runtime/bus.$$" --fork --print-address=1 --print-pid=1 \
        </dev/null | paste -sd ' '
}

# use_bus FILE: the bus FILE names, for wine and what it starts.
use_bus() {
    read -r address _ <"$1"
    export DBUS_SESSION_BUS_ADDRESS="$address" XDG_RUNTIME_DIR="$runtime"
}

# Starts Xvfb with a window manager in the background, detached from our
# output; prints their pids. Without a window manager wine waits for one at
# every window it shows.
start_xvfb() {
    rm -f "$1"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1" </dev/null >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        [ -s "$1" ] && break
        sleep 0.05
    done
    [ -s "$1" ] || { echo "$0: Xvfb did not start" >&2; kill "$pid" 2>/dev/null; exit 1; }
    DISPLAY=":$(cat "$1")" openbox --sm-disable </dev/null >/dev/null 2>&1 &
    echo "$pid $!"
}

case "$1" in
    --init)
        # What an earlier --init left running goes first.
        if [ -s "$bus_file" ]; then
            read -r _ bus_pid <"$bus_file"
            kill "$bus_pid" 2>/dev/null || true
        fi
        if [ -s "$xvfb_pid_file" ]; then
            # shellcheck disable=SC2046
            kill $(cat "$xvfb_pid_file") 2>/dev/null || true
        fi
        rm -f "$bus_file" "$xvfb_pid_file"
        if [ -z "${DISPLAY:-}" ]; then
            start_bus >"$bus_file"
            if [ -s "$bus_file" ]; then use_bus "$bus_file"; fi
            start_xvfb "$display_file" >"$xvfb_pid_file"
            DISPLAY=":$(cat "$display_file")"
            export DISPLAY
        fi
        # A server that stays, so the programs under test start none of their
        # own (which would hold ctest's output open after they end). One that
        # is still going down after an earlier run may refuse: try again.
        log=$prefix/.init.log
        : >"$log"
        for attempt in 1 2 3 4 5; do
            wineserver -p </dev/null >>"$log" 2>&1 &&
                wineboot -i </dev/null >>"$log" 2>&1 && touch "$prefix/.made" && exit 0
            echo "attempt $attempt failed" >>"$log"
            wineserver -k 2>/dev/null || true
            sleep 1
        done
        echo "$0: cannot start wine in $prefix:" >&2
        cat "$log" >&2
        exit 1 ;;
    --stop)
        wineserver -k 2>/dev/null || true
        wineserver -w
        if [ -s "$xvfb_pid_file" ]; then
            # shellcheck disable=SC2046
            kill $(cat "$xvfb_pid_file") 2>/dev/null || true
        fi
        if [ -s "$bus_file" ]; then
            read -r _ bus_pid <"$bus_file"
            kill "$bus_pid" 2>/dev/null || true
        fi
        rm -rf "$display_file" "$xvfb_pid_file" "$bus_file" "$runtime"
        exit 0 ;;
esac

# A prefix that --init made may have no system.reg yet: its server, kept
# running, writes the registry only when it ends.
make_prefix() {
    if [ ! -f "$prefix/system.reg" ] && [ ! -f "$prefix/.made" ]; then
        (
            flock 9
            [ -f "$prefix/system.reg" ] || wineboot -i </dev/null >/dev/null 2>&1
        ) 9>"$prefix/.lock"
    fi
}

# Listing a test program's cases (ctest's discovery, while building) opens
# no window, so it needs no display; its output comes without the CRs of
# wine's console, as a list on the host is read.
for arg in "$@"; do
    [ "$arg" = --gtest_list_tests ] || continue
    unset DISPLAY
    make_prefix
    list=$(mktemp)
    status=0
    wine "$@" >"$list" || status=$?
    tr -d '\r' <"$list"
    rm -f "$list"
    exit "$status"
done

own_xvfb=
# shellcheck disable=SC2317  # run by the trap below
cleanup() {
    if [ -n "$own_xvfb" ]; then
        wineserver -k 2>/dev/null || true
        # shellcheck disable=SC2086
        kill $own_xvfb 2>/dev/null || true
    fi
    if [ -s "$prefix/.own-bus.$$" ]; then
        read -r _ bus_pid <"$prefix/.own-bus.$$"
        kill "$bus_pid" 2>/dev/null || true
        rm -f "$runtime/bus.$$"
    fi
    rm -f "$prefix/.own-display.$$" "$prefix/.own-bus.$$"
}
if [ -z "${DISPLAY:-}" ]; then
    xvfb_pid=
    [ -s "$xvfb_pid_file" ] && read -r xvfb_pid _ <"$xvfb_pid_file"
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        DISPLAY=":$(cat "$display_file")"
        if [ -s "$bus_file" ]; then use_bus "$bus_file"; fi
    else
        trap cleanup EXIT INT TERM
        start_bus >"$prefix/.own-bus.$$"
        if [ -s "$prefix/.own-bus.$$" ]; then use_bus "$prefix/.own-bus.$$"; fi
        own_xvfb=$(start_xvfb "$prefix/.own-display.$$")
        DISPLAY=":$(cat "$prefix/.own-display.$$")"
    fi
    export DISPLAY
fi
make_prefix

if [ -z "$own_xvfb" ]; then
    exec wine "$@"
fi
# Not exec: the virtual display must outlive the program and then go.
set +e
wine "$@"
exit $?
