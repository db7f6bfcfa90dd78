#!/usr/bin/python3
"""Instructions from exec to the first frame going out, counted by callgrind for each
program given (a name, a command), in an Xvfb of its own: each run is dumped when the
first backing-store flush returns, and the program then stopped. The median of RUNS
runs is the measure; instruction counts do not depend on the machine's load.
  first_frame.py NAME=PROGRAM[,ARG] ...   prints one JSON object."""
import glob
import json
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from xvfb import xvfb_display

RUNS = int(os.environ.get("RUNS", "3"))
FLUSH = "*BackingStore::flush*"


def first_frame(command, environment):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        process = subprocess.Popen(
            ["valgrind", "--tool=callgrind", f"--dump-after={FLUSH}",
             f"--callgrind-out-file={out}", *command],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 120
        dump = None
        while time.monotonic() < deadline and process.poll() is None:
            dumps = sorted(glob.glob(out + ".*"))
            if dumps:
                time.sleep(0.5)  # written whole
                dump = dumps[0]
                break
            time.sleep(0.1)
        with open(dump) if dump else open(os.devnull) as f:
            totals = re.search(r"^(?:totals|summary): (\d+)", f.read(), re.M)
        process.send_signal(signal.SIGKILL)
        process.wait()
        if not totals:
            raise SystemExit(f"no first frame from {command}")
        return int(totals.group(1))


def main():
    with xvfb_display() as display:
        environment = dict(os.environ, DISPLAY=display, LANGUAGE="en")
        environment.pop("QT_QPA_PLATFORM", None)
        environment.pop("WAYLAND_DISPLAY", None)
        results = {}
        for given in sys.argv[1:]:
            name, command = given.split("=", 1)
            runs = [first_frame(command.split(","), environment) for _ in range(RUNS)]
            results[name] = {"runs": runs, "median": statistics.median(runs)}
        json.dump(results, sys.stdout)


main()
