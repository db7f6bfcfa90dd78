#!/usr/bin/python3
"""Walks what a screen reader sees of the running calculator over AT-SPI and checks
every control's name, role and label relation, and that a result box's text can be
read; then types a digit into the area box and listens for text changes, which
only the area box and the impedance box may send; checks that only the focused
list's current item reports focused, and that the help window's focus is on its
text. Prints each finding; exits 1 if there is any."""
import pathlib
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))
from checks import fail, finish  # noqa: E402

CAPTION = "Driving Point Impedance of a Beam, Longitudinal,  ver 1.0 by Ostravel"
# name: (role, the name of the label that labels it, or None)
EXPECTED = {
    "Select Material": (pyatspi.ROLE_LIST, "Select Material"),
    "Enter Elastic Modulus": (pyatspi.ROLE_TEXT, "Enter Elastic Modulus"),
    "Elastic Modulus unit": (pyatspi.ROLE_LIST, None),
    "Enter Mass Density": (pyatspi.ROLE_TEXT, "Enter Mass Density"),
    "Mass Density unit": (pyatspi.ROLE_LIST, None),
    "Enter Cross-Section Area": (pyatspi.ROLE_TEXT, "Enter Cross-Section Area"),
    "Cross-Section Area unit": (pyatspi.ROLE_LIST, None),
    "Speed of Sound": (pyatspi.ROLE_TEXT, "Speed of Sound"),
    "Driving Point Impedance": (pyatspi.ROLE_TEXT, "Driving Point Impedance"),
    "Exit": (pyatspi.ROLE_PUSH_BUTTON, None),
}
# Qt 6.4 gives item views no label relation; their own name says the same.
NO_RELATION_FROM_QT = {pyatspi.ROLE_LIST}
SPEED_TEXT = "   1.965e+05 in/sec \n   1.637e+04 ft/sec \n\n        4990 m/sec "


def find_window():
    for _ in range(300):  # 30 s, for a machine busy with other tests
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == CAPTION:
                    return window
        time.sleep(0.1)
    return None


def controls(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from controls(child)


def label_names(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True, timeout=10)


def focused(node):
    return [c for c in controls(node) if c.getState().contains(pyatspi.STATE_FOCUSED)]


def focused_items(window):
    return [c.name for c in focused(window) if c.getRole() == pyatspi.ROLE_LIST_ITEM]


def run_loop_until(done, seconds):
    """Runs the AT-SPI event loop until done() holds, or for at most `seconds`."""
    deadline = time.monotonic() + seconds

    def check():
        if done() or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True
    GLib.timeout_add(50, check)
    pyatspi.Registry.start()


def text_changes_of_one_digit(window):
    """Types 1 into the area box and collects who says its text changed."""
    # --sync can wait without end for a focus that never comes.
    subprocess.run(["xdotool", "search", "--name", f"^{CAPTION}$", "windowfocus", "--sync"],
                   check=True, capture_output=True, timeout=10)
    keys("Tab", "Tab", "Tab", "Tab", "Tab")  # Exit has the focus at start
    run_loop_until(lambda: False, 0.5)
    sources = []

    def heard(event):
        sources.append(event.source.name if event.source else None)
    pyatspi.Registry.registerEventListener(heard, "object:text-changed")
    keys("1")
    run_loop_until(lambda: "Driving Point Impedance" in sources, 10)
    run_loop_until(lambda: False, 0.5)  # anything said late
    pyatspi.Registry.deregisterEventListener(heard, "object:text-changed")
    if set(sources) != {"Enter Cross-Section Area", "Driving Point Impedance"}:
        fail(f"one digit in the area box: text changes from {sources}")


def main():
    window = find_window()
    if window is None:
        fail("the calculator's window is not on the AT-SPI desktop")
        return
    seen = {}
    for control in controls(window):
        if control.name in EXPECTED and control.getRole() != pyatspi.ROLE_LABEL:
            seen[control.name] = control
    for name, (role, label) in EXPECTED.items():
        control = seen.get(name)
        if control is None:
            fail(f"no control named {name!r}")
            continue
        if control.getRole() != role:
            fail(f"{name!r} has role {control.getRoleName()}")
        if role not in NO_RELATION_FROM_QT:
            labels = label_names(control)
            if labels != ([label] if label else []):
                fail(f"{name!r} is labelled by {labels}")
    for name in ("Speed of Sound", "Driving Point Impedance"):
        if name in seen and not seen[name].description:
            fail(f"{name!r} has no description")
    if "Speed of Sound" in seen:
        text = seen["Speed of Sound"].queryText()
        shown = text.getText(0, text.characterCount)
        if shown != SPEED_TEXT:
            fail(f"the speed box reads {shown!r}")
    if focused_items(window):
        fail(f"list items report focused while Exit has the focus: "
                        f"{focused_items(window)}")
    text_changes_of_one_digit(window)
    keys("Tab")  # from the area box to its unit list
    run_loop_until(lambda: focused_items(window) == ["inch^2"], 5)
    if focused_items(window) != ["inch^2"]:
        fail(f"with the area unit list focused: {focused_items(window)}")
    keys("F1")
    help_focus = []
    run_loop_until(lambda: help_focus.extend(
        f for app in pyatspi.Registry.getDesktop(0) if app is not None
        for w in app if w is not None and w.name == "Quenlix Help" for f in focused(w))
        or help_focus, 10)
    if [(f.name, f.getRole()) for f in help_focus] != [("Quenlix Help", pyatspi.ROLE_TEXT)]:
        fail(f"the help window's focus: {[(f.name, f.getRoleName()) for f in help_focus]}")
    keys("Escape")
    return (f"at-spi: {len(seen)} controls named, labelled and readable; one digit "
            f"heard from the area and impedance boxes only")


finish(main())
