#!/usr/bin/python3
# What a screen reader user hears on the web page, judged by Orca itself:
#   orca_page.py ORCA_LOG SITE WORK
# Opens the page in chromium on the virtual desktop once Orca is up and
# takes the test by keyboard alone, twice; after each step it judges what
# Orca said by the list of what must be heard and what must not, which the
# desktop's pass shares (../e2e/speech.py), with the texts read from the
# page over AT-SPI; in no step the same text twice. The page's own steps:
# the box "Запрос" (opened by the close button, reached as a screen reader
# user reaches it, from the top of the page), its title, its question and
# its buttons, Escape and "Нет" keeping the question and its answer; the
# end of the test after "Выход"; and in the second pass the result reached
# from an answer in Orca's browse mode.
# Orca reads a web page in browse mode, where the arrows are its own; the
# test turns on sticky focus mode (Orca+A twice) for the page's own keys.
import json
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi_tree import check, finish, top, wait_for, walk  # noqa: E402
from orca_log import PAGE_SETTLES, OrcaLog, first_index, heard, says  # noqa: E402
from speech import BROWSE, KEYBOARD, OPENING, judge, steps  # noqa: E402

log_path, site, work = sys.argv[1], sys.argv[2], sys.argv[3]
log = OrcaLog(log_path)
TITLE = "Тест"


def key(*names):
    return lambda: subprocess.run(["xdotool", "key", "--delay", "150"] + list(names), check=True)


def orca_key(name, times=1):
    """A key with Orca's modifier (Insert, in its desktop layout), pressed
    once or in quick succession."""
    return lambda: subprocess.run(["xdotool", "keydown", "Insert", "key", "--delay", "120"] + [name] * times +
                                  ["keyup", "Insert"], check=True)


# ---- the page over AT-SPI

def find_document():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Chromium":
            continue
        for acc in walk(app):
            if acc.getRole() == pyatspi.ROLE_DOCUMENT_WEB and acc.name == TITLE:
                return acc
    return None


def attributes(acc):
    return dict(a.split(":", 1) for a in acc.getAttributes() if ":" in a)


def shown(role):
    """The showing objects of that role in the page, the live region left out."""
    found = []

    def visit(acc, live):
        live = live or "live" in attributes(acc)
        if acc.getRole() == role and not live and acc.getState().contains(pyatspi.STATE_SHOWING):
            found.append(acc)
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                visit(child, live)

    visit(document, False)
    return found


def headings():
    """The page's headings, the window's title (level 1) left out."""
    return [h.name for h in shown(pyatspi.ROLE_HEADING) if attributes(h).get("level") != "1"]


def texts():
    """The texts of the labels: text that no heading, button or answer holds."""
    inside = (pyatspi.ROLE_HEADING, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LABEL, pyatspi.ROLE_DIALOG)
    found = []
    for acc in shown(pyatspi.ROLE_STATIC):
        if acc.name and not pyatspi.findAncestor(acc, lambda a: a is not None and a.getRole() in inside):
            found.append(acc.name)
    return found


def radios():
    found = sorted(shown(pyatspi.ROLE_RADIO_BUTTON), key=top)
    return found if len(found) == 3 else None


def question_text():
    """The question as the page shows it: the first text in the group of
    answers (its legend), which the group's name must say too."""
    groups = [g for g in shown(pyatspi.ROLE_PANEL) if g.name]
    if len(groups) != 1:
        return None
    shown_text = next((t.name for t in walk(groups[0]) if t.getRole() == pyatspi.ROLE_STATIC and t.name), None)
    if shown_text is not None and " ".join(groups[0].name.split()) != " ".join(shown_text.split()):
        check(False, "the group is named by the question on screen (%r, not %r)" % (shown_text[:40], groups[0].name[:40]))
    return shown_text


def focused():
    for acc in walk(document):
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
    return None


def checked(rs):
    return [r.getState().contains(pyatspi.STATE_CHECKED) for r in rs]


# ---- the checks

NOWHERE = "\0"  # a text the page does not show: heard nowhere


def text(name):
    """The text the list names, as the page shows it now."""
    def find(what):
        if what in ("title", "rank"):
            hs = wait_for(headings, "the heading of the page")
            check(len(hs) == 1, "%s: one heading (%r)" % (name, hs))
            return hs[0]
        if what in ("introduction", "description"):
            ts = texts()
            check(len(ts) == 1, "%s: one text (%d)" % (name, len(ts)))
            return ts[0] if ts else "?"
        if what == "button":
            return shown(pyatspi.ROLE_PUSH_BUTTON)[-1].name  # the title bar's close button first
        rs = radios()
        if not rs:
            return NOWHERE
        if what == "question":
            return wait_for(question_text, "the question's group")
        answer = wait_for(lambda: focused() if focused() in rs else None, "the focus on an answer")
        if what == "answer":
            return answer.name
        return [r.name for r in rs if r.name != answer.name]
    return find


def box_step(name, said):
    """The box, its question and its focused button, each heard once."""
    box = wait_for(lambda: next(iter(shown(pyatspi.ROLE_DIALOG)), None), "the box")
    in_button = lambda a: a is not None and a.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_HEADING)
    question = [t.name for t in walk(box)
                if t.getRole() == pyatspi.ROLE_STATIC and t.name and not pyatspi.findAncestor(t, in_button)]
    check(len(question) == 1, "%s: the box asks one question (%r)" % (name, question))
    heard(said, box.name, "the box's title", name)
    for q in question[:1]:
        heard(said, q, "the box's question", name)
        check(first_index(said, box.name) <= first_index(said, q), "%s: the title first" % name)
    button = wait_for(lambda: focused() if focused() and focused().getRole() == pyatspi.ROLE_PUSH_BUTTON else None,
                      "a button of the box with the focus")
    heard(said, button.name, "the focused button", name)
    return box


def close_box_step(name, answer_keys):
    """From an answer: the close button, reached from the top of the page in
    Orca's browse mode; the box, answered with answer_keys; then the same
    question and answer, read as the focus comes back to it, and Orca's
    focus mode again. What the return of the focus said."""
    rs = radios()
    before = (question_text(), checked(rs))
    log.step(name + ": browse mode", orca_key("a"))
    log.step(name + ": the top of the page", key("ctrl+Home"))
    said = log.step(name + ": the next button", key("b"))
    close = shown(pyatspi.ROLE_PUSH_BUTTON)[0]  # the title bar's, first in the page
    check(focused() is not None and focused().name == close.name, "%s: the close button reached" % name)
    heard(said, close.name, "the close button", name)
    box_step(name, log.step(name + ": Enter on it", key("Return")))
    for k in answer_keys[:-1]:
        said = log.step(name + ": " + k, key(k))
        check(len(said) > 0, "%s: %s reads the button reached" % (name, k))
    said = log.step(name + ": " + answer_keys[-1], key(answer_keys[-1]))
    wait_for(lambda: not shown(pyatspi.ROLE_DIALOG), "the box gone")
    check((question_text(), checked(radios())) == before, "%s: the question and its answer kept" % name)
    log.step(name + ": focus mode again", orca_key("a", 2))
    return said


def start_browser(name):
    profile = os.path.join(work, "chromium-" + name)
    os.makedirs(os.path.join(profile, "Default"))
    # A fresh profile that offers no translation of a Russian page.
    with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
        json.dump({"translate": {"enabled": False}}, f)
    # --test-type: no bar about --no-sandbox (needed as root) to be read out.
    args = [os.environ.get("RUDENESS_CHROMIUM", "/usr/bin/chromium"), "--no-sandbox", "--test-type",
            "--user-data-dir=" + profile, "--force-renderer-accessibility", "--no-first-run",
            "--no-default-browser-check", "--disable-gpu", "--disable-features=Translate", "--lang=ru",
            "--window-size=1024,768", "file://" + os.path.abspath(os.path.join(site, "index.html"))]
    with open(os.path.join(work, "chromium-%s.out" % name), "w") as out:
        return subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT)


asked = [None]  # the questions heard as they appeared


def run(table):
    for name, action, heard_, never, _ in steps(table, "web"):
        kind, _, what = action.partition(" ")
        if kind == "box":
            said = close_box_step(name, what.split())
        elif action == "browse mode":
            said = log.step(name, orca_key("a"))
        else:
            said = log.step(name, key(what))
        judge(name, said, heard_, never, text(name))
        if "not chosen" in heard_:
            # A new question: the page's tree has the new one, not the last.
            now = question_text()
            check(now != asked[-1], "%s: a question not asked before (%r)" % (name, (now or "")[:40]))
            check(not asked[-1] or says(said, asked[-1]) == 0, "%s: the last question not heard again" % name)
            asked.append(now)
        if "not chosen" in heard_ or "rank" in heard_:
            time.sleep(PAGE_SETTLES)


def opened(browser_started_at):
    global document
    document = wait_for(find_document, "the page on the accessibility bus", timeout=30)
    wait_for(lambda: focused() and focused().getRole() == pyatspi.ROLE_PUSH_BUTTON, "the focus on Старт")
    said = log.wait(browser_started_at, quiet=1.5, at_most=10.0)
    print("     opening: %s" % " | ".join(said), flush=True)
    check(any(TITLE in u.split() or u.rstrip(".").endswith(" " + TITLE) for u in said), "opening: the title heard")
    judge("opening", said, OPENING, [], text("start page"))
    # The page's own keys.
    said = log.step("sticky focus mode", orca_key("a", 2))
    check(says(said, "sticky") == 1, "Orca keeps focus mode")


def with_browser(name, take):
    opened_at = len(log.read())
    browser = start_browser(name)
    try:
        opened(opened_at)
        take()
    finally:
        browser.terminate()
        try:
            browser.wait(timeout=10)
        except subprocess.TimeoutExpired:
            browser.kill()
            browser.wait()


def keyboard_pass():
    run(KEYBOARD)
    time.sleep(PAGE_SETTLES)
    said = log.step("result page, Enter", key("Return"))
    # The window gone, the page's note that the test is over.
    end = wait_for(lambda: not radios() and [h.name for h in shown(pyatspi.ROLE_HEADING)], "the note")
    check(len(end) == 1 and end[0] != TITLE, "result page, Enter: only the note left (%r)" % end)
    heard(said, end[0], "the end of the test", "result page, Enter")


def browse_pass():
    """To question 6 quickly, each question answered with Space and Enter;
    then the result from an answer in browse mode."""
    log.step("Enter on Старт", key("Return"))
    time.sleep(PAGE_SETTLES)
    for n in range(1, 6):
        before = question_text()
        log.step("question %d, Space and Enter" % n, key("space", "Return"))
        check(question_text() != before, "question %d, Space and Enter: the next question" % n)
        time.sleep(PAGE_SETTLES)
    run(BROWSE)


document = None
wait_for(lambda: "Screen reader on." in log.said(), "Orca speaking", timeout=30)
print("-- by keyboard", flush=True)
with_browser("keyboard", keyboard_pass)
print("-- in browse mode at the end", flush=True)
with_browser("browse", browse_pass)
finish()
