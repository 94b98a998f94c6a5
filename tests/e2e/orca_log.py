# What Orca said, from the log of the suite's headless Orca (orca-headless.py):
# its "SPEECH OUTPUT" lines, collected step by step until Orca has been
# quiet a while, and the checks every screen-reader pass makes of them.
import re
import time

from atspi_tree import check

RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
PREFIX = "SPEECH OUTPUT: '"


PAGE_SETTLES = 0.6  # right after a page changes the command waits out the double-click time


def flat(text):
    return " ".join(text.split())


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


class OrcaLog:
    def __init__(self, path):
        self.path = path

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def said(self):
        return utterances(self.read())

    def wait(self, start, quiet=0.8, at_most=6.0):
        """What Orca says from log offset start until it has been quiet a while."""
        begin = time.monotonic()
        seen, last_change = [], begin
        while time.monotonic() - begin < at_most:
            now = utterances(self.read()[start:])
            if now != seen:
                seen, last_change = now, time.monotonic()
            elif seen and time.monotonic() - last_change >= quiet:
                break
            time.sleep(0.1)
        return seen

    def step(self, name, action, at_most=6.0):
        """What one action makes Orca say; nothing may be said twice."""
        start = len(self.read())
        action()
        said = self.wait(start, at_most=at_most)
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


def first_index(said, text):
    return next((i for i, u in enumerate(said) if flat(text) in u), -1)


def question_heard(step_name, said, number, question, answer, answers):
    """A group of answers entered: the question once, before the answer with
    the focus; no other of the answers."""
    heard(said, question, "question %d" % number, step_name)
    heard(said, answer, "the focused answer", step_name)
    check(0 <= first_index(said, question) < first_index(said, answer), "%s: the question before the answer" % step_name)
    for other in answers:
        if other != answer:
            check(says(said, other) == 0, "%s: no other answer read" % step_name)


def first_questions(log, key, question_step, arrow_step):
    """The keyboard pass's first steps, alike on every backend: question 1
    by Enter on "Старт", an arrow there and back; question 2 by Enter with
    the first answer chosen and focused; question 3 by Enter from the second
    answer, one chosen with Space, Tab to the button and Shift+Tab back.
    Question 3's answers, and what Shift+Tab made Orca say."""
    rs = question_step("Enter on Старт", key("Return"), 1)
    time.sleep(PAGE_SETTLES)
    arrow_step("question 1, Down", "Down", rs[1])
    arrow_step("question 1, Up", "Up", rs[0])
    rs = question_step("question 1, Enter", key("Return"), 2)
    arrow_step("question 2, Down", "Down", rs[1])
    rs = question_step("question 2, Enter", key("Return"), 3)
    log.step("question 3, Space", key("space"))
    log.step("question 3, Tab", key("Tab"))
    return rs, log.step("question 3, Shift+Tab back", key("shift+Tab"))


def last_question(log, key, question_step, arrow_step):
    """The keyboard pass's last steps, alike on every backend: question 6 by
    Enter from question 5, the arrows round its answers, Tab to the button
    and Space on it. What Orca said as the result appeared."""
    rs = question_step("question 5, Enter", key("Return"), 6)
    arrow_step("question 6, Down", "Down", rs[1])
    arrow_step("question 6, Down again", "Down", rs[2])
    arrow_step("question 6, Down to the first", "Down", rs[0])
    # The result with the focus left on the button that showed it.
    log.step("question 6, Tab", key("Tab"))
    return log.step("question 6, Space on the button", key("space"))
