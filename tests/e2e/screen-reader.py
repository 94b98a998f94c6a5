#!/usr/bin/python3
# What a screen reader finds in the running program, read over AT-SPI:
#   screen-reader.py PID
# Takes the test through its command and the first answer of every
# question, checking at each step the button's name and availability, that
# each radio button is named by the answer beside it and labelled by the
# question alone, and finally the rank heading, whose shadow no screen
# reader finds. Ends with "Выход".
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


def answers_shown():
    return sorted(showing(app, pyatspi.ROLE_RADIO_BUTTON), key=top)


def question_page():
    """What a question page shows, as plain values, or None.

    The radio buttons top-down, each with its name, description, state,
    labelled-by names and the label beside it (with the names that label
    labels), and the question: the one label above the answers. A page
    that changes is read again: the radio buttons take new accessible
    objects with new content, so one read may meet some already gone."""
    radios = answers_shown()
    if len(radios) != 3:
        return None
    labels = [(l, top(l)) for l in showing(app, pyatspi.ROLE_LABEL)]
    question = [l.name for l, y in labels if y < top(radios[0])]
    if len(question) != 1:
        return None
    answers = []
    for radio in radios:
        beside = [l for l, y in labels if y == top(radio)]
        answers.append({
            "name": radio.name,
            "description": radio.description,
            "checked": radio.getState().contains(pyatspi.STATE_CHECKED),
            "labelled_by": [t.name for t in related(radio, pyatspi.RELATION_LABELLED_BY)],
            "beside": [l.name for l in beside],
            "beside_labels": [[t.name for t in related(l, pyatspi.RELATION_LABEL_FOR)] for l in beside],
        })
    return question[0], answers


def settled_question(previous):
    """A new question page read twice alike, a moment apart, or None."""
    first = question_page()
    if not first or first[0] in ("", previous):
        return None
    time.sleep(0.2)
    return first if question_page() == first else None


def press_command():
    """Presses the one button there is, found anew (it also renews)."""
    bn = button(app)
    if bn is None:
        return False
    press(bn)
    return True


def press_answer(slot):
    press(answers_shown()[slot])
    return True


previous_question = None
for number in range(1, 7):
    # The command moves on when the program next runs its loop: wait for it.
    question_text, answers = wait_for(lambda: settled_question(previous_question), "question %d" % number)
    previous_question = question_text
    for slot, radio in enumerate(answers, 1):
        beside = radio["beside"]
        answer = beside[0] if len(beside) == 1 else None
        check(answer is not None and answer != "" and radio["name"] == answer,
              "question %d, answer %d: the radio button is named %r" % (number, slot, radio["name"]))
        check(radio["description"] == "",
              "question %d, answer %d: no description repeating the question (%r)" % (number, slot, radio["description"]))
        # The label says whom it labels; the radio button is labelled by
        # nothing but the question, which Orca reads as the name of its group.
        targets = radio["beside_labels"][0] if len(beside) == 1 else []
        check(targets == [answer],
              "question %d, answer %d: the label beside it labels it" % (number, slot))
        check(all(name == question_text for name in radio["labelled_by"]),
              "question %d, answer %d: labelled by the question alone, if at all" % (number, slot))
        check(not radio["checked"], "question %d, answer %d: not chosen yet" % (number, slot))
    bn = button(app)
    check(bn is not None and bn.name == "Ответить" and not enabled(bn),
          "question %d: button 'Ответить', unavailable" % number)

    wait_for(lambda: press_answer(0), "a press on the first answer")
    wait_for(lambda: (lambda p: p and p[1][0]["checked"])(question_page()), "the first answer checked")
    bn = wait_for(lambda: (lambda b: b if b is not None and enabled(b) else None)(button(app)),
                  "question %d: the button available once an answer is chosen" % number)
    check(bn.name == "Ответить", "question %d: button 'Ответить', available after choosing" % number)
    wait_for(press_command, "a press on 'Ответить'")

# The first answers score 10, 5, 0, 0, 0 and 5: 20 points, the second rank.
bn = wait_for(lambda: (lambda b: b if b is not None and b.name == "Выход" else None)(button(app)),
              "the result page's button 'Выход'")
time.sleep(PAGE_SETTLES)
check(enabled(bn), "result page: button 'Выход', enabled")
headings = [h.name for h in showing(app, pyatspi.ROLE_HEADING)]
check(headings == ['Рыцарь "Круглого стола"'], "result page: the heading reads 'Рыцарь \"Круглого стола\"' (%r)" % headings)
same = [a for a in walk(app) if a.name == 'Рыцарь "Круглого стола"']
check(len(same) == 1, "result page: its shadow is not on the accessibility bus")
wait_for(press_command, "a press on 'Выход'")

finish()
