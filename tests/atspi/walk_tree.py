#!/usr/bin/python3
"""Walks what a screen reader sees of the running calculator over AT-SPI and checks
every control's name, role and label relation, and that a result box's text can be
read. Prints each finding; exits 1 if there is any."""
import sys
import time

import pyatspi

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


def main():
    window = find_window()
    if window is None:
        print("FAIL: the calculator's window is not on the AT-SPI desktop")
        return 1
    failures = []
    seen = {}
    for control in controls(window):
        if control.name in EXPECTED and control.getRole() != pyatspi.ROLE_LABEL:
            seen[control.name] = control
    for name, (role, label) in EXPECTED.items():
        control = seen.get(name)
        if control is None:
            failures.append(f"no control named {name!r}")
            continue
        if control.getRole() != role:
            failures.append(f"{name!r} has role {control.getRoleName()}")
        if role not in NO_RELATION_FROM_QT:
            labels = label_names(control)
            if labels != ([label] if label else []):
                failures.append(f"{name!r} is labelled by {labels}")
    for name in ("Speed of Sound", "Driving Point Impedance"):
        if name in seen and not seen[name].description:
            failures.append(f"{name!r} has no description")
    if "Speed of Sound" in seen:
        text = seen["Speed of Sound"].queryText()
        shown = text.getText(0, text.characterCount)
        if shown != SPEED_TEXT:
            failures.append(f"the speed box reads {shown!r}")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"at-spi: {len(seen)} controls named, labelled and readable")
    return 1 if failures else 0


sys.exit(main())
