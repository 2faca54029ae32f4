"""What a screen reader sees of the running program, through the accessibility bus.

Usage: a11y_probe.py APPLICATION-NAME
Checks that the sex list is labelled by "Select Sex"; types an age into the age box through the
EditableText interface, as voice control and switch access tools do, and starts the quiz with
the button's "Press" action; checks that the banner is a link with a "Press" action, then
presses it. Prints one line per failed check and exits non-zero on any.
"""
import sys
import time

import pyatspi


def find_application(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def descendants(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None, []
    return action, [action.getName(i) for i in range(action.nActions)]


def text_of(node):
    return node.queryText().getText(0, -1)


def wait_for_name(app, name):
    for _ in range(100):
        if any(n.name == name for n in descendants(app)):
            return True
        time.sleep(0.1)
    return False


def type_an_age(nodes, app):
    """Writes through EditableText; returns the failures."""
    boxes = [n for n in nodes
             if n.name == "Enter Age" and n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)]
    if not boxes:
        return ["no age box named 'Enter Age'"]
    try:
        editable = boxes[0].queryEditableText()
    except NotImplementedError:
        return ["the age box has no EditableText interface"]
    failures = []
    editable.setTextContents("4")
    editable.insertText(1, "5", 1)
    if text_of(boxes[0]) != "45":
        failures.append("setTextContents and insertText gave %r" % text_of(boxes[0]))
    editable.insertText(2, "x", 1)
    editable.deleteText(0, 1)
    if text_of(boxes[0]) != "5":
        failures.append("a refused letter, then deleteText, gave %r" % text_of(boxes[0]))
    editable.insertText(0, "4", 1)
    quiz = [n for n in nodes if n.name == "Take the Davevizavuv Rori Quiz"]
    action, names = actions(quiz[0]) if quiz else (None, [])
    if "Press" not in names:
        return failures + ["the quiz button has no Press action: %s" % names]
    action.doAction(names.index("Press"))
    if not wait_for_name(app, "Question 1 of 6"):
        failures.append("the quiz did not start with the age typed through EditableText")
    return failures


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print("the program never appeared on the accessibility bus")
        return 1
    nodes = list(descendants(app))
    failures = []

    sex = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == "Male"]
    if not sex or "Select Sex" not in labelled_by(sex[0]):
        failures.append("the sex list is not labelled by 'Select Sex'")

    failures += type_an_age(nodes, app)

    banner = [n for n in nodes if n.name.startswith("The Most Popular Online Dezezuve")]
    if not banner or banner[0].getRole() != pyatspi.ROLE_LINK:
        failures.append("the banner is no link")
    else:
        action, names = actions(banner[0])
        if "Press" not in names:
            failures.append("the banner has no Press action: %s" % names)
        else:
            action.doAction(names.index("Press"))

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
