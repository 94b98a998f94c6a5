#!/usr/bin/python3
# What a screen reader user hears, judged by Orca itself:
#   orca-pass.py ORCA_LOG PROGRAM
# Starts the program once Orca is up, takes the test by keyboard (and one
# click), and after each step compares what Orca said (the log's
# "SPEECH OUTPUT" lines) with what the window shows, read over AT-SPI:
# - on opening: the title and the introduction;
# - when a question appears (by Enter, Space on the button, a click): the
#   question and the focused answer, the first one;
# - each arrow key: the answer reached, also on the last question;
# - when the result appears: the rank's name and its description;
# - in no step the same text twice; the shadow labels nowhere on the
#   accessibility bus, the headings with the heading role.
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_tree import application, check, failures, finish, showing as showing_in, top, wait_for, walk

log_path, program = sys.argv[1], sys.argv[2]


def flat(text):
    return " ".join(text.split())


# ---- Orca's log

RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
PREFIX = "SPEECH OUTPUT: '"


def read_log():
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def utterances(text):
    said = []
    for record in RECORD.split(text):
        if not record.startswith(PREFIX):
            continue
        body = record[len(PREFIX):].rstrip()
        # The line ends with the quote, then the voice as a dict.
        end = body.rfind("'{") if body.endswith("}") else body.rfind("'")
        said.append(flat(body[:end] if end >= 0 else body))
    return said


def wait_for_speech(start, quiet=0.8, at_most=6.0):
    """What Orca says from log offset start until it has been quiet a while."""
    begin = time.monotonic()
    seen, last_change = [], begin
    while time.monotonic() - begin < at_most:
        now = utterances(read_log()[start:])
        if now != seen:
            seen, last_change = now, time.monotonic()
        elif seen and time.monotonic() - last_change >= quiet:
            break
        time.sleep(0.1)
    return seen


def step(name, action):
    start = len(read_log())
    action()
    said = wait_for_speech(start)
    print("     %s: %s" % (name, " | ".join(said)), flush=True)
    repeated = sorted({u for u in said if said.count(u) > 1})
    check(not repeated, "%s: nothing said twice %s" % (name, repeated or ""))
    return said


def says(said, text):
    """How many utterances of the step hold the text."""
    return sum(1 for u in said if flat(text) in u)


def heard(said, text, what, step_name):
    n = says(said, text)
    check(n == 1, "%s: %s heard once (%d times)" % (step_name, what, n))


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
    def act():
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], check=True)
    return act


# Right after a page changes the command waits out the double-click time.
PAGE_SETTLES = 0.6

wait_for(lambda: "Screen reader on." in utterances(read_log()), "Orca speaking", timeout=30)
opened_at = len(read_log())
# What the program says on stderr is shown if it does not end well.
program_err = tempfile.TemporaryFile()
proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=program_err)
try:
    app = wait_for(lambda: application(proc.pid), "the program on the accessibility bus")
    subprocess.run(["sh", "-c", ". '%s'; find_window %d '^Тест$' >/dev/null" % (
        os.path.join(os.path.dirname(__file__), "../../scripts/desktop-session.sh"), proc.pid)], check=True)

    def page_step(name, said, heading_is, text_is):
        """A page of one heading and one text: both heard, the heading's shadow nowhere."""
        headings = wait_for(lambda: showing(pyatspi.ROLE_HEADING), "the heading of the %s" % name)
        heading = headings[0].name
        check(len(headings) == 1 and heading, "%s: one heading, %s (%r)" % (name, heading_is, heading))
        same = [a for a in walk(app) if a.name == heading]
        check(len(same) == 1, "%s: the heading's shadow is hidden (%d objects named so)" % (name, len(same)))
        texts = [l.name for l in showing(pyatspi.ROLE_LABEL) if l.name]
        check(len(texts) == 1, "%s: one text besides the heading, %s" % (name, text_is))
        heard(said, heading, heading_is, name)
        if texts:
            heard(said, texts[0], text_is, name)

    # Opening: the title and the introduction.
    said = wait_for_speech(opened_at, quiet=1.0, at_most=8.0)
    print("     opening: %s" % " | ".join(said), flush=True)
    page_step("start page", said, "the title", "the introduction")

    def question_step(name, action, number):
        said = step(name, action)
        rs = wait_for(radios, "question %d" % number)
        q = question_text()
        heard(said, q or "?", "question %d" % number, name)
        heard(said, rs[0].name, "its first answer, focused", name)
        for other in rs[1:]:
            check(says(said, other.name) == 0, "%s: no other answer read" % name)
        check(rs[0].getState().contains(pyatspi.STATE_FOCUSED), "%s: the first answer has the focus" % name)
        return rs

    def arrow_step(name, arrow, expect):
        said = step(name, key(arrow))
        heard(said, expect.name, "the answer reached", name)

    # Question 1 by Enter on "Старт"; an arrow there and back.
    rs = question_step("Enter on Старт", key("Return"), 1)
    time.sleep(PAGE_SETTLES)
    arrow_step("question 1, Down", "Down", rs[1])
    arrow_step("question 1, Up", "Up", rs[0])
    # Question 2 by Enter with the first answer chosen and focused.
    rs = question_step("question 1, Enter", key("Return"), 2)
    # Question 3 by Enter from the second answer.
    arrow_step("question 2, Down", "Down", rs[1])
    rs = question_step("question 2, Enter", key("Return"), 3)
    # Question 4 by Space on the button.
    step("question 3, Space", key("space"))
    step("question 3, Tab", key("Tab"))
    rs = question_step("question 3, Space on the button", key("space"), 4)
    # Question 5 by a click on the button.
    step("question 4, Space", key("space"))
    buttons = showing(pyatspi.ROLE_PUSH_BUTTON)
    rs = question_step("question 4, click on the button", click(buttons[0]), 5)
    # Question 6 by Enter from the third answer, reached by wrapping.
    arrow_step("question 5, Up", "Up", rs[2])
    rs = question_step("question 5, Enter", key("Return"), 6)
    # The arrows on the last question.
    arrow_step("question 6, Down", "Down", rs[1])
    arrow_step("question 6, Down again", "Down", rs[2])
    arrow_step("question 6, Down to the first", "Down", rs[0])

    # The result: the rank's name and its description.
    said = step("question 6, Enter", key("Return"))
    page_step("result page", said, "the rank's name", "the rank's description")

    time.sleep(PAGE_SETTLES)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    status = proc.wait(timeout=10)
    check(status == 0, "'Выход' ends the program with exit 0 (%d)" % status)
finally:
    if proc.poll() is None:
        proc.kill()
        proc.wait()
    if failures or sys.exc_info()[0] is not None:
        program_err.seek(0)
        print("--- the program's stderr\n" + program_err.read().decode(errors="replace")[-20000:], flush=True)

finish()
