# Sourced by scripts that run the program on a virtual desktop:
#   . scripts/desktop-session.sh; start_desktop [WIDTHxHEIGHT]
# starts Xvfb on a free display and openbox on it, exports DISPLAY, and
# stops both (and $prog_pid, if set) when the script exits. start_display
# starts the X server alone; start_window_manager adds openbox later;
# start_weston starts a Wayland compositor; start_session_bus a D-Bus
# session bus, on which the accessibility bus starts on demand;
# start_screen_reader Orca on it.
# Everything the test starts keeps its files in this desktop's folder, which
# goes at the end: a runtime folder, a temporary folder, a cache, a
# configuration and data folders of its own, and, once a display or a
# compositor is up, a session bus of its own; nothing reaches the caller's
# home, /tmp, session bus or display, as a CI runner or a packager's chroot
# has none and a developer's own screen reader must not read the test's
# windows.
# A script that a test on such a desktop runs, and that sources this file
# for its functions, keeps the desktop's environment.
# shellcheck shell=sh
desktop_work=$(mktemp -d)
if [ -z "${RUDENESS_DESKTOP:-}" ] || [ ! -d "$RUDENESS_DESKTOP" ]; then
    RUDENESS_DESKTOP=$desktop_work
    mkdir -m 700 "$desktop_work/runtime"
    mkdir "$desktop_work/tmp" "$desktop_work/cache" "$desktop_work/config" "$desktop_work/data" "$desktop_work/state"
    XDG_RUNTIME_DIR=$desktop_work/runtime
    TMPDIR=$desktop_work/tmp
    XDG_CACHE_HOME=$desktop_work/cache
    XDG_CONFIG_HOME=$desktop_work/config
    XDG_DATA_HOME=$desktop_work/data
    XDG_STATE_HOME=$desktop_work/state
    # Until this desktop's own bus is up: an address where no bus can be, so
    # that no one reaches the caller's, nor starts one of its own (libdbus's
    # autolaunch, which notes it in the home folder).
    DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null
    export RUDENESS_DESKTOP XDG_RUNTIME_DIR TMPDIR XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME \
        DBUS_SESSION_BUS_ADDRESS
    unset DISPLAY WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
    # A chroot's locale is often C, in which Qt writes the window's UTF-8 name
    # as a Latin-1 WM_NAME, and xdotool finds no Cyrillic name: a UTF-8 one.
    case "${LC_ALL:-${LC_CTYPE:-${LANG:-C}}}" in
        C | POSIX) LC_ALL=C.UTF-8 && export LC_ALL ;;
    esac
fi

stop_desktop() {
    for pid in "${prog_pid:-}" "${desktop_orca_pid:-}" "${desktop_bus_pid:-}" "${desktop_weston_pid:-}" "${desktop_wm_pid:-}" \
        "${desktop_x_pid:-}"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$desktop_work"
}
trap stop_desktop EXIT

# A build that may start no display server (RUDENESS_NO_DISPLAY=1): the test
# skips, with CTest's code for that.
skip_without_display() {
    if [ "${RUDENESS_NO_DISPLAY:-}" = 1 ]; then
        echo "skipped: this build starts no display server"
        exit 77
    fi
}

start_display() {
    skip_without_display
    # -noreset: the server would otherwise reset whenever its last client left.
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$desktop_work/display" 2>/dev/null &
    desktop_x_pid=$!
    for _ in $(seq 50); do [ -s "$desktop_work/display" ] && break; sleep 0.1; done
    [ -s "$desktop_work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    DISPLAY=":$(cat "$desktop_work/display")"
    export DISPLAY
    start_session_bus || true
}

# A window manager, so close requests arrive as a desktop sends them; ready
# once it has announced itself on the screen (a busy machine takes a while).
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    desktop_wm_pid=$!
    for _ in $(seq 200); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "openbox did not start" >&2
    return 1
}

start_desktop() {
    start_display "$@" && start_window_manager
}

# start_weston SHELL_SETTINGS WESTON_OPTIONS...: weston, drawing with
# pixman (so that a screenshot can read it), in a runtime folder and on a
# socket of its own, with no panel and nothing animated; exports
# WAYLAND_DISPLAY, its socket in the desktop's runtime folder. SHELL_SETTINGS are more lines for
# its [shell] section. Its log is $desktop_work/weston.log.
start_weston() {
    skip_without_display
    start_session_bus || true
    WAYLAND_DISPLAY=rudeness-test-$$
    export WAYLAND_DISPLAY
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nstartup-animation=none\nanimation=none\n%s\n' "$1" \
        >"$desktop_work/weston.ini"
    shift
    weston --use-pixman "$@" --config="$desktop_work/weston.ini" --socket="$WAYLAND_DISPLAY" \
        >"$desktop_work/weston.log" 2>&1 &
    desktop_weston_pid=$!
    for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return 0; sleep 0.1; done
    cat "$desktop_work/weston.log" >&2
    echo "weston did not start" >&2
    return 1
}

# wait_for_first_frame PID TRACE [SECONDS]: waits up to SECONDS (default 10)
# until the program's WAYLAND_DEBUG=client trace in TRACE shows its first
# frame, a buffer committed after the compositor's first configure; fails when
# the program ends first or the time runs out.
wait_for_first_frame() {
    for _ in $(seq $((${3:-10} * 10))); do
        sed -n '/xdg_surface@[0-9]*\.configure/,$p' "$2" | grep -q 'wl_surface@[0-9]*\.commit()' && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# start_session_bus: a session bus of this desktop's own, its socket in the
# runtime folder, exported as DBUS_SESSION_BUS_ADDRESS, once (start_display
# and start_weston start it); fails when none can start, and where there is
# no dbus-daemon leaves the address where no bus can be.
start_session_bus() {
    [ -z "${desktop_bus_pid:-}" ] || return 0
    command -v dbus-daemon >/dev/null || return 1
    desktop_bus=$(dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --fork --print-address=1 \
        --print-pid=1) || return 1
    DBUS_SESSION_BUS_ADDRESS=$(echo "$desktop_bus" | sed -n 1p)
    desktop_bus_pid=$(echo "$desktop_bus" | sed -n 2p)
    export DBUS_SESSION_BUS_ADDRESS
}

# skip_without_accessibility [MODULE PACKAGE]: ends a screen-reader test as
# skipped (exit 77) unless dbus-daemon and python3-pyatspi are there, and
# the Python module MODULE, from the Debian package PACKAGE.
skip_without_accessibility() {
    if ! command -v dbus-daemon >/dev/null || ! /usr/bin/python3 -c "import pyatspi${1:+, $1}" 2>/dev/null; then
        echo "SKIP: needs dbus-daemon (dbus-x11), python3-pyatspi${2:+ and $2}"
        exit 77
    fi
}

# start_accessibility_bus: the session bus the accessibility bus starts on,
# or the test ends as skipped (exit 77).
start_accessibility_bus() {
    start_session_bus || { echo "SKIP: no session bus"; exit 77; }
}

# start_screen_reader LAUNCHER LOG: the suite's headless Orca (LAUNCHER is
# tests/e2e/orca-headless.py) on an accessibility bus of this desktop's own,
# with the desktop's runtime folder and a home of its own, so it meets no
# other screen reader on this machine; what it says goes to LOG, its own
# output to $desktop_work/orca.out. Ends the test as skipped (exit 77) where
# no session bus starts.
start_screen_reader() {
    mkdir -p "$desktop_work/home/prefs"
    start_accessibility_bus
    HOME=$desktop_work/home XDG_CONFIG_HOME=$desktop_work/home/.config \
        XDG_DATA_HOME=$desktop_work/home/.local/share GSETTINGS_BACKEND=memory \
        /usr/bin/python3 "$1" "$desktop_work/home/prefs" "$2" >"$desktop_work/orca.out" 2>&1 &
    desktop_orca_pid=$!
}

# show_screen_reader LOG: what Orca said and the end of its own output, for
# a test that failed.
show_screen_reader() {
    echo "--- what Orca said"
    grep -a "SPEECH OUTPUT" "$1" || true
    echo "--- Orca's own output"
    tail -n 20 "$desktop_work/orca.out"
}

# find_window PID NAME-REGEX: prints the visible window's id, waiting up to 30 s
# (a program built with the sanitizers starts slowly on a busy machine); an
# empty PID takes any process's window.
find_window() {
    deadline=$(($(date +%s) + 30))
    while [ "$(date +%s)" -le "$deadline" ]; do
        if [ -n "$1" ]; then
            w=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1) || true
        else
            w=$(xdotool search --all --onlyvisible --name "$2" 2>/dev/null | head -n1) || true
        fi
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    echo "no window named $2" >&2
    return 1
}

# wait_for_exit PID [SECONDS]: waits up to SECONDS (default 10) for the
# process to end and leaves its exit code in $exit_status; fails, with the
# process still running, when it has not ended by then. Clears $prog_pid
# once that process has ended, so the exit trap leaves it alone.
# shellcheck disable=SC2034  # exit_status is the caller's to read
wait_for_exit() {
    for _ in $(seq $((${2:-10} * 10))); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$1" 2>/dev/null && return 1
    exit_status=0
    wait "$1" || exit_status=$?
    [ "$1" = "${prog_pid:-}" ] && prog_pid=
    return 0
}
