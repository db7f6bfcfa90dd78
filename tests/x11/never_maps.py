#!/usr/bin/python3
"""A window manager that never maps a window: it takes the root's map requests for
itself and ignores them, so that no top-level window is ever shown. Prints "ready"
once it holds the root, then runs until it is ended."""
import sys

from Xlib import X, display

d = display.Display()
root = d.screen().root
root.change_attributes(event_mask=X.SubstructureRedirectMask)
d.sync()  # a BadAccess here, where another manager runs, ends the script
print("ready", flush=True)
while True:
    d.next_event()  # a MapRequest, or anything else: nothing is done with it
