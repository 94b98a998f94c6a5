#!/bin/sh
# A desktop test as a CI runner or a packager's chroot runs it, and again as
# a developer's desktop session does, each time with an empty home and an
# empty temporary folder and, where this user may make one (root, or user
# namespaces), a /tmp of its own:
#   clean-bed.sh TEST-SCRIPT [ARGS...]
# 1. bare: no XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS, DISPLAY nor LANG;
# 2. the caller's session: a runtime folder and a session bus of the
#    caller's (a stand-in that notes whoever connects) and a display no server
#    holds.
# Either way the test passes, and afterwards nothing is in the home, the
# temporary folder, /tmp or the caller's runtime folder, and no one has used
# the caller's bus. Exit 77 when the test itself skips.
set -eu

if [ "${1:-}" != --inside ]; then
    # Not under /tmp: that is replaced below.
    work=$(mktemp -d "$PWD/clean-bed.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    status=0
    # A /tmp of its own would hide a build or a source that is under /tmp.
    under_tmp=no
    for path in "$PWD" "$0" "$@"; do
        case $(realpath -m -- "$path" 2>/dev/null || echo "$path") in /tmp | /tmp/*) under_tmp=yes ;; esac
    done
    if [ "$under_tmp" = yes ]; then
        echo "note: the test's files are under /tmp, so /tmp is not replaced nor checked"
        sh "$0" --inside "$work" no "$@" || status=$?
    elif [ "$(id -u)" -eq 0 ] && unshare --mount --net --propagation private true 2>/dev/null; then
        unshare --mount --net --propagation private sh "$0" --inside "$work" yes "$@" || status=$?
    elif unshare --map-root-user --mount --net --propagation private true 2>/dev/null; then
        unshare --map-root-user --mount --net --propagation private sh "$0" --inside "$work" yes "$@" || status=$?
    else
        echo "note: no namespace of our own here, so /tmp is not checked"
        sh "$0" --inside "$work" no "$@" || status=$?
    fi
    exit "$status"
fi
shift
work=$1 own_tmp=$2
shift 2
# A /tmp of this run's own; a network of its own too, so that the X
# servers' abstract sockets meet no other display on this machine.
[ "$own_tmp" = no ] || mount -t tmpfs -o mode=1777 tmpfs /tmp

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# What appeared in a folder that should have stayed empty.
left_in() {
    found=$(cd "$1" && find . -mindepth 1 | { grep -vx "./$2" || true; } | sort)
    [ -z "$found" ] || fail "$3 left in $4: $(echo "$found" | sed 's|^\./||' | tr '\n' ' ')"
}

# A display number no server holds, for the caller's session.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# The test's environment: nothing of the caller's but its PATH and what a
# sanitizer build needs (and, in a session, its language).
bed_env() {
    env -i PATH="$PATH" HOME="$bed/home" TMPDIR="$bed_tmp" \
        ${RUDENESS_NO_DISPLAY:+RUDENESS_NO_DISPLAY=$RUDENESS_NO_DISPLAY} \
        ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} "$@"
}

run() {  # bare|session TEST...
    kind=$1
    shift
    bed=$work/$kind
    mkdir -p "$bed/home"
    mkdir -m 700 "$bed/runtime"
    # Short, for the sockets made in it (108 bytes at most).
    if [ "$own_tmp" = yes ]; then
        bed_tmp=/tmp/$kind
        mkdir "$bed_tmp"
    else
        bed_tmp=$(mktemp -d)
    fi
    listener=
    if [ "$kind" = session ]; then
        # The caller's bus: whoever connects is written down.
        /usr/bin/python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
open(sys.argv[2], "w").close()
while True:
    s.accept()
    open(sys.argv[2], "a").write("a connection\n")
' "$bed/runtime/bus" "$bed/bus.log" &
        listener=$!
        for _ in $(seq 50); do [ -e "$bed/bus.log" ] && break; sleep 0.1; done
        set -- LANG="${LANG:-C.UTF-8}" XDG_RUNTIME_DIR="$bed/runtime" \
            DBUS_SESSION_BUS_ADDRESS="unix:path=$bed/runtime/bus" DISPLAY=":$free" "$@"
    fi
    status=0
    bed_env "$@" >"$bed/out" 2>&1 || status=$?
    [ -z "$listener" ] || kill "$listener" 2>/dev/null || true
    if [ "$status" -eq 77 ]; then
        tail -n 1 "$bed/out"
        exit 77
    fi
    [ "$status" -eq 0 ] || { sed 's/^/    /' "$bed/out"; fail "$kind: the test failed (exit $status)"; }
    # What the processes the test started may still be writing.
    sleep 0.5
    left_in "$bed/home" "" "$kind" "the home folder"
    left_in "$bed_tmp" "" "$kind" "the temporary folder"
    rmdir "$bed_tmp" 2>/dev/null || rm -rf "$bed_tmp"
    if [ "$kind" = session ]; then
        left_in "$bed/runtime" bus "$kind" "the caller's runtime folder"
        [ ! -s "$bed/bus.log" ] || fail "$kind: the caller's session bus was used ($(grep -c . "$bed/bus.log") connections)"
    fi
    if [ "$own_tmp" = yes ]; then
        # The X servers' folder of sockets (empty once they end) is theirs.
        after=$(cd /tmp && find . -mindepth 1 ! -path ./.X11-unix | sed 's|^\./||' | sort)
        [ -z "$after" ] || fail "$kind: left in /tmp: $(echo "$after" | tr '\n' ' ')"
        [ -z "$(ls -A /tmp/.X11-unix 2>/dev/null)" ] || fail "$kind: left in /tmp/.X11-unix: $(ls -A /tmp/.X11-unix)"
    fi
    [ "$failed" -eq 0 ] && echo "ok   $kind: passed, and left nothing"
    return 0
}

run bare "$@"
run session "$@"
exit "$failed"
