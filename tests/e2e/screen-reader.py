#!/usr/bin/python3
# What a screen reader finds in the running program, read over AT-SPI:
#   screen-reader.py PID
# Takes the test through its command and the first answer of every
# question, checking at each step the button's name and availability, that
# each radio button is named by the answer beside it and described by the
# question, and finally the rank heading, whose shadow no screen reader
# finds. Ends with "Выход".
import sys
import time

import pyatspi

from atspi_tree import application, check, finish, showing, top, wait_for, walk

pid = int(sys.argv[1])


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def button(app):
    buttons = showing(app, pyatspi.ROLE_PUSH_BUTTON)
    return buttons[0] if len(buttons) == 1 else None


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def related(acc, kind):
    for relation in acc.getRelationSet():
        if relation.getRelationType() == kind:
            return [relation.getTarget(i) for i in range(relation.getNTargets())]
    return []


app = wait_for(lambda: application(pid), "the program on the accessibility bus")
frames = wait_for(lambda: [a for a in walk(app) if a.getRole() == pyatspi.ROLE_FRAME and a.name == "Тест"], "its window")
check(frames[0].name == "Тест", "the window is named Тест (%r)" % frames[0].name)

# Right after the page changes the command waits out the double-click time
# (400 ms here), as a reader of the new page would.
PAGE_SETTLES = 0.6

bn = wait_for(lambda: button(app), "the command button")
check(bn.name == "Старт" and enabled(bn), "start page: button 'Старт', enabled (%r)" % bn.name)
press(bn)
time.sleep(PAGE_SETTLES)



def question_page():
    """The radio buttons top-down, the question label, all labels; or None."""
    radios = sorted(showing(app, pyatspi.ROLE_RADIO_BUTTON), key=top)
    if len(radios) != 3:
        return None
    labels = showing(app, pyatspi.ROLE_LABEL)
    # The question is the label above the answers; each answer's label
    # starts at its radio button's top edge.
    question = [l for l in labels if top(l) < top(radios[0])]
    if len(question) != 1:
        return None
    return radios, question[0], labels


previous_question = None
for number in range(1, 7):
    # The command moves on when the program next runs its loop: wait for it.
    radios, question, labels = wait_for(
        lambda: (lambda p: p if p and p[1].name not in ("", previous_question) else None)(question_page()),
        "question %d" % number)
    question_text = previous_question = question.name
    for slot, radio in enumerate(radios, 1):
        beside = [l for l in labels if top(l) == top(radio)]
        answer = beside[0].name if len(beside) == 1 else None
        check(answer is not None and answer != "" and radio.name == answer,
              "question %d, answer %d: the radio button is named %r" % (number, slot, radio.name))
        check(radio.description == "",
              "question %d, answer %d: no description repeating the question (%r)" % (number, slot, radio.description))
        # The label says whom it labels; the radio button is labelled by
        # nothing but the question, which Orca reads as the name of its group.
        targets = related(beside[0], pyatspi.RELATION_LABEL_FOR) if len(beside) == 1 else []
        check(len(targets) == 1 and targets[0].name == answer,
              "question %d, answer %d: the label beside it labels it" % (number, slot))
        check(all(t.name == question_text for t in related(radio, pyatspi.RELATION_LABELLED_BY)),
              "question %d, answer %d: labelled by the question alone, if at all" % (number, slot))
        check(not radio.getState().contains(pyatspi.STATE_CHECKED),
              "question %d, answer %d: not chosen yet" % (number, slot))
    bn = button(app)
    check(bn is not None and bn.name == "Ответить" and not enabled(bn),
          "question %d: button 'Ответить', unavailable" % number)

    press(radios[0])
    wait_for(lambda: radios[0].getState().contains(pyatspi.STATE_CHECKED), "the first answer checked")
    bn = wait_for(lambda: (lambda b: b if b is not None and enabled(b) else None)(button(app)),
                  "question %d: the button available once an answer is chosen" % number)
    check(bn.name == "Ответить", "question %d: button 'Ответить', available after choosing" % number)
    press(bn)

# The first answers score 10, 5, 0, 0, 0 and 5: 20 points, the second rank.
bn = wait_for(lambda: (lambda b: b if b is not None and b.name == "Выход" else None)(button(app)),
              "the result page's button 'Выход'")
check(enabled(bn), "result page: button 'Выход', enabled")
headings = [h.name for h in showing(app, pyatspi.ROLE_HEADING)]
check(headings == ['Рыцарь "Круглого стола"'], "result page: the heading reads 'Рыцарь \"Круглого стола\"' (%r)" % headings)
same = [a for a in walk(app) if a.name == 'Рыцарь "Круглого стола"']
check(len(same) == 1, "result page: its shadow is not on the accessibility bus")
time.sleep(PAGE_SETTLES)
press(bn)

finish()
