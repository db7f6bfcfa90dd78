#!/usr/bin/python3
"""Instructions from exec to the first frame going out, counted by callgrind for each
program given (a name, a command), in an Xvfb of its own: each run is dumped when the
first backing-store flush returns, and the program then stopped. Each program has a
cache folder of its own: its first run starts with it empty ("cold", as after an
install or a change of font or language), the RUNS after it find what the first kept
(as every later start does); their median is the measure. Instruction counts do not
depend on the machine's load.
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

RUNS = int(os.environ.get("RUNS", "3"))
FLUSH = "*BackingStore::flush*"


def start_xvfb():
    displayfd = tempfile.TemporaryFile("w+")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(displayfd.fileno()), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[displayfd.fileno()], stderr=subprocess.DEVNULL)
    for _ in range(200):
        displayfd.seek(0)
        number = displayfd.read().strip()
        if number:
            return xvfb, ":" + number
        time.sleep(0.05)
    raise SystemExit("Xvfb did not start")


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
    xvfb, display = start_xvfb()
    environment = dict(os.environ, DISPLAY=display, LANGUAGE="en")
    environment.pop("QT_QPA_PLATFORM", None)
    environment.pop("WAYLAND_DISPLAY", None)
    try:
        results = {}
        for given in sys.argv[1:]:
            name, command = given.split("=", 1)
            with tempfile.TemporaryDirectory() as cache:
                own = dict(environment, XDG_CACHE_HOME=cache)
                cold = first_frame(command.split(","), own)
                runs = [first_frame(command.split(","), own) for _ in range(RUNS)]
            results[name] = {"cold": cold, "runs": runs, "median": statistics.median(runs)}
        json.dump(results, sys.stdout)
    finally:
        xvfb.terminate()
        xvfb.wait()


main()
