# What a screen reader user must hear, step by step: the one list that the
# passes with Orca judge, on the desktop (orca-pass.py) and in chromium
# (orca_page.py), so that the speech is the same everywhere.
#
# A step is (name, action, heard, never, where):
# - action: "key NAMES" (xdotool's names, one after the other), "click
#   button", "click answer N", or one of the pass's own ("box KEYS": the
#   close button, reached as a screen reader user reaches it, and the box
#   answered with KEYS; "browse mode", "focus mode");
# - heard: what Orca must say after it, each once, in this order; one
#   marked "~" once, anywhere in the step (where the backends' readers
#   take the parts of one announcement in another order);
# - never: what it must not say;
# - where: "all", "desktop" or "web": the steps only one of them has.
# The texts are named by their place in the window; each pass reads them
# from its accessibility bus after the step:
#   question      the question on screen, the name of the group of answers
#   answer        the answer with the focus
#   other answers the two others
#   chosen        the focused answer's state: "selected", never "not selected"
#   not chosen    "not selected"
#   button        the command button's name
#   title, introduction, rank, description: the texts of the page
# A step that shows a new page is followed by a pause: the command waits
# out the double-click time after a page changes.

from atspi_tree import check
from orca_log import first_index, says

NEW_QUESTION = ["question", "answer", "not chosen"]
BACK_IN_THE_GROUP = ["question", "answer", "chosen"]
ARROW = ["answer", "chosen"]
RESULT = ["rank", "description"]

KEYBOARD = [
    ("Enter on Старт", "key Return", NEW_QUESTION, ["other answers"], "all"),
    ("question 1, Down", "key Down", ARROW, ["question", "other answers"], "all"),
    ("question 1, Up", "key Up", ARROW, ["question", "other answers"], "all"),
    # The focus stays on the first answer.
    ("question 1, Enter", "key Return", NEW_QUESTION, ["other answers"], "all"),
    ("question 2, Down", "key Down", ARROW, ["question", "other answers"], "all"),
    # From the second answer the focus goes to the first.
    ("question 2, Enter", "key Return", NEW_QUESTION, ["other answers"], "all"),
    ("question 3, Space", "key space", ["chosen"], ["question"], "all"),
    ("question 3, Tab", "key Tab", ["button"], ["question"], "all"),
    ("question 3, Shift+Tab back", "key shift+Tab", BACK_IN_THE_GROUP, ["other answers"], "all"),
    ("question 3, box and Escape", "box Escape", BACK_IN_THE_GROUP, ["other answers"], "web"),
    ("question 3, Tab again", "key Tab", ["button"], ["question"], "all"),
    ("question 3, Space on the button", "key space", NEW_QUESTION, ["other answers"], "all"),
    ("question 4, Space", "key space", ["chosen"], ["question"], "desktop"),
    ("question 4, click on the button", "click button", NEW_QUESTION, ["other answers"], "desktop"),
    ("question 5, Up", "key Up", ARROW, ["question", "other answers"], "desktop"),
    ("question 4, Up", "key Up", ARROW, ["question", "other answers"], "web"),
    ("question 4, box and Нет", "box Tab space", BACK_IN_THE_GROUP, ["other answers"], "web"),
    ("question 4, Enter", "key Return", NEW_QUESTION, ["other answers"], "web"),
    ("question 5, Down", "key Down", ARROW, ["question", "other answers"], "web"),
    ("question 5, Enter", "key Return", NEW_QUESTION, ["other answers"], "all"),
    ("question 6, Down", "key Down", ARROW, ["question", "other answers"], "all"),
    ("question 6, Down again", "key Down", ARROW, ["question", "other answers"], "all"),
    ("question 6, Down to the first", "key Down", ARROW, ["question", "other answers"], "all"),
    ("question 6, Tab", "key Tab", ["button"], ["question"], "all"),
    # The result with the focus left on the button that showed it.
    # Orca reads the button's new description as chromium tells of it, and
    # its new name from the live region, after it; on the desktop the
    # button whole.
    ("question 6, Space on the button", "key space", RESULT + ["~button"], ["question"], "all"),
]

MOUSE = [
    ("click on Старт", "click button", NEW_QUESTION, ["other answers"], "desktop"),
] + [step for n in range(1, 7) for step in [
    # Orca takes the clicked object for the focus as the button goes down,
    # and says nothing of it: the user knows what they clicked.
    ("question %d, click on answer 2" % n, "click answer 2", [], ["question"], "desktop"),
    ("question %d, click on Ответить" % n, "click button", NEW_QUESTION if n < 6 else RESULT, ["other answers"],
     "desktop"),
]]

# The result from an answer, in Orca's browse mode, where the page's keys
# are Orca's unless it passes them on: Space chooses, Enter answers.
BROWSE = [
    ("question 6, browse mode", "browse mode", [], [], "web"),
    ("question 6, Space", "key space", ["chosen"], ["question"], "web"),
    ("question 6, Enter", "key Return", ["button"] + RESULT, ["question"], "web"),
]

OPENING = ["button", "title", "introduction"]


def steps(table, where):
    return [s for s in table if s[4] in ("all", where)]


def judge(name, said, heard, never, text):
    """The step's speech against its line of the list; text(name) is the
    text of that name on the bus now, or a list of texts."""
    def texts(what):
        found = text(what)
        return found if isinstance(found, list) else [found]

    def count(what):
        if what == "chosen":
            return 0 if says(said, "not selected") else says(said, "selected")
        if what == "not chosen":
            return says(said, "not selected")
        return min(says(said, t) for t in texts(what))

    def at(what):
        if what in ("chosen", "not chosen"):
            return first_index(said, "selected")
        return first_index(said, texts(what)[0])

    last = -1
    for what in heard:
        anywhere = what.startswith("~")
        what = what.lstrip("~")
        n = count(what)
        check(n == 1, "%s: %s heard once (%d times)" % (name, what, n))
        if anywhere:
            continue
        check(at(what) >= last, "%s: %s in its place, after %s" % (name, what, " and ".join(heard[:heard.index(what)]) or "nothing"))
        last = max(last, at(what))
    for what in never:
        n = max((says(said, t) for t in texts(what)), default=0)
        check(n == 0, "%s: %s not heard (%d times)" % (name, what, n))
