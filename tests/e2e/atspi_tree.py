# What the screen-reader tests share: checks that are counted, waiting, and
# the program's accessibility tree as AT-SPI shows it.
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def wait_for(find, what, timeout=10.0):
    """find's first true result, polled; gives up the whole test after timeout.

    While a page changes, an object found a moment ago may already be gone
    from the bus: that poll found nothing, the next one looks again."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = find()
        except GLib.GError:
            found = None
        if found:
            return found
        time.sleep(0.1)
    print("FAIL " + what + ": not found in time", flush=True)
    sys.exit(1)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(app, role):
    return [a for a in walk(app) if a.getRole() == role and a.getState().contains(pyatspi.STATE_SHOWING)]


def top(acc):
    return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y


def finish():
    print("%d failed" % len(failures))
    sys.exit(1 if failures else 0)
