# What Orca said, from the log of the suite's headless Orca (orca-headless.py):
# its "SPEECH OUTPUT" lines, collected step by step until Orca has been
# quiet a while, and the checks every screen-reader pass makes of them.
import re
import time

from atspi_tree import check

RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
PREFIX = "SPEECH OUTPUT: '"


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
