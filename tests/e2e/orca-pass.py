#!/usr/bin/python3
# What a screen reader user hears, judged by Orca itself:
#   orca-pass.py ORCA_LOG PROGRAM
# Starts the program once Orca is up and takes the test twice, by keyboard
# (and one click), then by mouse; after each step it judges what Orca said
# (the log's "SPEECH OUTPUT" lines) by the list of what must be heard and
# what must not (speech.py, which the web page's pass shares), with the
# texts read from the window over AT-SPI; in no step the same text twice;
# the shadow labels nowhere on the accessibility bus, the headings with the
# heading role.
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_tree import application, check, failures, finish, showing as showing_in, top, wait_for, walk
from orca_log import PAGE_SETTLES, OrcaLog
from speech import KEYBOARD, MOUSE, OPENING, judge, steps

log_path, program = sys.argv[1], sys.argv[2]
log = OrcaLog(log_path)


# ---- the window over AT-SPI

def showing(role):
    return showing_in(app, role)


def radios():
    found = sorted(showing(pyatspi.ROLE_RADIO_BUTTON), key=top)
    return found if len(found) == 3 else None


def question_text():
    rs = radios()
    labels = [l for l in showing(pyatspi.ROLE_LABEL) if rs and top(l) < top(rs[0])]
    return labels[0].name if len(labels) == 1 else None


def key(name):
    return lambda: subprocess.run(["xdotool", "key", name], check=True)


def click(acc):
    """A click as a hand makes it: the button is down a moment before it
    comes up. (Orca looks for the object under the pointer once it gets to
    the press; a press and release at once would have changed the page by
    then.)"""
    def act():
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "mousedown", "1", "sleep", "0.15", "mouseup", "1"], check=True)
    return act


def page_texts(name):
    """The heading and the text of a page of one heading and one text; the
    heading's shadow nowhere."""
    headings = wait_for(lambda: showing(pyatspi.ROLE_HEADING), "the heading of the %s" % name)
    heading = headings[0].name
    check(len(headings) == 1 and heading, "%s: one heading (%r)" % (name, heading))
    same = [a for a in walk(app) if a.name == heading]
    check(len(same) == 1, "%s: the heading's shadow is hidden (%d objects named so)" % (name, len(same)))
    texts = [l.name for l in showing(pyatspi.ROLE_LABEL) if l.name]
    check(len(texts) == 1, "%s: one text besides the heading" % name)
    return heading, texts[0] if texts else "?"


NOWHERE = "\0"  # a text the page does not show: heard nowhere


def text(name):
    """The text the list names, as the window shows it now."""
    def find(what):
        if what in ("title", "rank"):
            return page_texts(name)[0]
        if what in ("introduction", "description"):
            return page_texts(name)[1]
        if what == "button":
            return button().name
        rs = radios()
        if not rs:
            return NOWHERE
        if what == "question":
            return wait_for(question_text, "the question")
        focused = [r for r in rs if r.getState().contains(pyatspi.STATE_FOCUSED)]
        check(len(focused) == 1, "%s: an answer has the focus" % name)
        if what == "answer":
            return focused[0].name if focused else "?"
        return [r.name for r in rs if r not in focused]
    return find


def do(action):
    kind, _, what = action.partition(" ")
    if kind == "key":
        return key(what)
    if what == "button":
        return click_button
    return lambda: click(wait_for(radios, "the answers")[int(what.split()[1]) - 1])()


def run(table):
    for name, action, heard, never, _ in steps(table, "desktop"):
        # Orca takes a clicked answer for the focus as the button goes down
        # and may say nothing: that step is short.
        said = log.step(name, do(action), at_most=1.2 if action.startswith("click answer") else 6.0)
        judge(name, said, heard, never, text(name))
        if "not chosen" in heard or "rank" in heard:
            time.sleep(PAGE_SETTLES)


def start_program():
    global app, proc
    opened_at = len(log.read())
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=program_err)
    app = wait_for(lambda: application(proc.pid), "the program on the accessibility bus")
    subprocess.run(["sh", "-c", ". '%s'; find_window %d '^Тест$' >/dev/null" % (
        os.path.join(os.path.dirname(__file__), "../../scripts/desktop-session.sh"), proc.pid)], check=True)
    # Opening: the title and the introduction. On a busy machine Orca may
    # take a while to notice a new program: only the wait for the first
    # words is long.
    said = log.wait(opened_at, quiet=1.0, at_most=20.0)
    print("     opening: %s" % " | ".join(said), flush=True)
    judge("opening", said, OPENING, [], text("start page"))


def end_program(name):
    time.sleep(PAGE_SETTLES)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    status = proc.wait(timeout=10)
    check(status == 0, "%s: 'Выход' ends the program with exit 0 (%d)" % (name, status))


def button():
    """The command button as the bus has it now: a new page renews it."""
    return wait_for(lambda: showing(pyatspi.ROLE_PUSH_BUTTON), "the command button")[0]


def click_button():
    click(button())()


def keyboard_pass():
    start_program()
    run(KEYBOARD)
    end_program("keyboard")


def mouse_pass():
    start_program()
    run(MOUSE)
    end_program("mouse")


wait_for(lambda: "Screen reader on." in log.said(), "Orca speaking", timeout=30)
# What the program says on stderr is shown if it does not end well.
program_err = tempfile.TemporaryFile()
app = proc = None
try:
    print("-- by keyboard", flush=True)
    keyboard_pass()
    print("-- by mouse", flush=True)
    mouse_pass()
finally:
    if proc is not None and proc.poll() is None:
        proc.kill()
        proc.wait()
    if failures or sys.exc_info()[0] is not None:
        program_err.seek(0)
        print("--- the program's stderr\n" + program_err.read().decode(errors="replace")[-20000:], flush=True)

finish()
