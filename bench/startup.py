#!/usr/bin/python3
"""Starts the bare dialog and the calculator alternately in one Xvfb and measures,
for each run, the time from exec until its window is mapped, the peak resident
memory once it is up, and its CPU time and wake-ups while it idles; then closes it
with Escape. Prints one JSON object with every run's figures."""
import json
import os
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from xvfb import xvfb_display

RUNS = int(os.environ.get("RUNS", "10"))
IDLE_SECONDS = 1.0


def status(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return fields


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        parts = f.read().rsplit(")", 1)[1].split()
    return int(parts[11]) + int(parts[12])  # utime + stime


def measure(d, program):
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    start = time.monotonic()
    process = subprocess.Popen([program], stderr=subprocess.DEVNULL)
    window = None
    while window is None:
        event = d.next_event()
        if event.type == X.MapNotify and event.event == root:
            window = event.window
    mapped = time.monotonic() - start
    time.sleep(0.3)  # let the first paint finish
    peak_kib = int(status(process.pid)["VmHWM"].split()[0])
    ticks, switches = cpu_ticks(process.pid), int(status(process.pid)["voluntary_ctxt_switches"])
    time.sleep(IDLE_SECONDS)
    idle_ticks = cpu_ticks(process.pid) - ticks
    idle_wakeups = int(status(process.pid)["voluntary_ctxt_switches"]) - switches
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    escape = d.keysym_to_keycode(XK.string_to_keysym("Escape"))
    xtest.fake_input(d, X.KeyPress, escape)
    xtest.fake_input(d, X.KeyRelease, escape)
    d.sync()
    code = process.wait(timeout=10)
    return {"mapped_ms": mapped * 1000, "peak_kib": peak_kib, "idle_ticks": idle_ticks,
            "idle_wakeups": idle_wakeups, "exit": code}


def main():
    bare, program = sys.argv[1], sys.argv[2]
    with xvfb_display() as address:
        os.environ["DISPLAY"] = address
        os.environ.pop("QT_QPA_PLATFORM", None)
        d = display.Display()
        results = {"bare": [], "quenlix": []}
        for _ in range(RUNS):
            results["bare"].append(measure(d, bare))
            results["quenlix"].append(measure(d, program))
        json.dump(results, sys.stdout)


main()
