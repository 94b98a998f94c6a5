#!/usr/bin/python3
# What a screen reader user hears, judged by Orca itself:
#   orca-pass.py ORCA_LOG PROGRAM
# Starts the program once Orca is up and takes the test twice, by keyboard
# (and one click), then by mouse; after each step it compares what Orca said
# (the log's "SPEECH OUTPUT" lines) with what the window shows, read over
# AT-SPI:
# - on opening: the title and the introduction;
# - when a question appears (by Enter, Space on the button, a click), and
#   when the focus comes back to the answers from the button: the question,
#   then the focused answer;
# - each arrow key: the answer reached, and not the question again;
# - when the result appears, from an answer or with the focus left on the
#   button (Space, a click): the rank's name and its description;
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


def step(name, action, at_most=6.0):
    start = len(read_log())
    action()
    said = wait_for_speech(start, at_most=at_most)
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
    """A click as a hand makes it: the button is down a moment before it
    comes up. (Orca looks for the object under the pointer once it gets to
    the press; a press and release at once would have changed the page by
    then.)"""
    def act():
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "mousedown", "1", "sleep", "0.15", "mouseup", "1"], check=True)
    return act


# Right after a page changes the command waits out the double-click time.
PAGE_SETTLES = 0.6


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


def first_index(said, text):
    return next((i for i, u in enumerate(said) if flat(text) in u), -1)


def group_entered(name, said, number, focused):
    """The question once, before the focused answer; no other answer."""
    rs = wait_for(radios, "question %d" % number)
    q = question_text() or "?"
    heard(said, q, "question %d" % number, name)
    heard(said, focused.name, "the focused answer", name)
    check(0 <= first_index(said, q) < first_index(said, focused.name), "%s: the question before the answer" % name)
    for other in rs:
        if other.name != focused.name:
            check(says(said, other.name) == 0, "%s: no other answer read" % name)
    check(focused.getState().contains(pyatspi.STATE_FOCUSED), "%s: that answer has the focus" % name)


def question_step(name, action, number):
    said = step(name, action)
    rs = wait_for(radios, "question %d" % number)
    group_entered(name, said, number, rs[0])
    return rs


def arrow_step(name, arrow, expect):
    said = step(name, key(arrow))
    heard(said, expect.name, "the answer reached", name)
    q = question_text() or "?"
    check(says(said, q) == 0, "%s: the question is not read again" % name)


def start_program():
    global app, proc
    opened_at = len(read_log())
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=program_err)
    app = wait_for(lambda: application(proc.pid), "the program on the accessibility bus")
    subprocess.run(["sh", "-c", ". '%s'; find_window %d '^Тест$' >/dev/null" % (
        os.path.join(os.path.dirname(__file__), "../../scripts/desktop-session.sh"), proc.pid)], check=True)
    # Opening: the title and the introduction. On a busy machine Orca may
    # take a while to notice a new program: only the wait for the first
    # words is long.
    said = wait_for_speech(opened_at, quiet=1.0, at_most=20.0)
    print("     opening: %s" % " | ".join(said), flush=True)
    page_step("start page", said, "the title", "the introduction")


def end_program(name):
    time.sleep(PAGE_SETTLES)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    status = proc.wait(timeout=10)
    check(status == 0, "%s: 'Выход' ends the program with exit 0 (%d)" % (name, status))


def keyboard_pass():
    start_program()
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
    # To the button and back: the group is entered again.
    step("question 3, Space", key("space"))
    step("question 3, Tab", key("Tab"))
    group_entered("question 3, Shift+Tab back", step("question 3, Shift+Tab back", key("shift+Tab")), 3, rs[0])
    step("question 3, Tab again", key("Tab"))
    # Question 4 by Space on the button.
    rs = question_step("question 3, Space on the button", key("space"), 4)
    # Question 5 by a click on the button.
    step("question 4, Space", key("space"))
    rs = question_step("question 4, click on the button", click_button, 5)
    # Question 6 by Enter from the third answer, reached by wrapping.
    arrow_step("question 5, Up", "Up", rs[2])
    rs = question_step("question 5, Enter", key("Return"), 6)
    # The arrows on the last question.
    arrow_step("question 6, Down", "Down", rs[1])
    arrow_step("question 6, Down again", "Down", rs[2])
    arrow_step("question 6, Down to the first", "Down", rs[0])
    # The result with the focus left on the button that showed it.
    step("question 6, Tab", key("Tab"))
    said = step("question 6, Space on the button", key("space"))
    page_step("result page by Space", said, "the rank's name", "the rank's description")
    end_program("keyboard")


def button():
    """The command button as the bus has it now: a new page renews it."""
    return wait_for(lambda: showing(pyatspi.ROLE_PUSH_BUTTON), "the command button")[0]


def click_button():
    click(button())()


def mouse_pass():
    start_program()
    question_step("click on Старт", click_button, 1)
    for number in range(1, 7):
        time.sleep(PAGE_SETTLES)
        rs = wait_for(radios, "question %d" % number)
        # Orca takes the clicked object for the focus as the button goes
        # down, and says nothing of it: the user knows what they clicked.
        step("question %d, click on answer 2" % number, click(rs[1]), at_most=1.2)
        if number < 6:
            question_step("question %d, click on Ответить" % number, click_button, number + 1)
    said = step("question 6, click on Ответить", click_button)
    page_step("result page by a click", said, "the rank's name", "the rank's description")
    end_program("mouse")


wait_for(lambda: "Screen reader on." in utterances(read_log()), "Orca speaking", timeout=30)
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
