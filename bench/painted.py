#!/usr/bin/python3
"""Runs painted_keystroke for the calculator, the calculator with its frequency
response window open on a bar and on a bending beam, and the floor of each: natively
RUNS times each for the wall time per key, and once each under callgrind, over fewer
keys, for the instructions per key, which do not depend on the machine's load. Each
run starts from no kept settings, in a configuration folder of its own. Prints one
JSON object."""
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

RUNS = int(os.environ.get("RUNS", "5"))
KEYS = 1000
# Fewer under callgrind, whose count per key does not depend on how many keys it sees:
# a thousand of a beam's keys took it a quarter of an hour.
COUNTED_KEYS = 200


def fresh_settings(folder):
    return dict(os.environ, XDG_CONFIG_HOME=folder)


def wall_times(program, mode):
    times = []
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory() as folder:
            out = subprocess.run([program, mode, str(KEYS)], check=True,
                                 capture_output=True, text=True,
                                 env=fresh_settings(folder)).stdout
        times.append(json.loads(out)["us_per_key"])
    return times


def instructions_per_key(program, mode):
    with tempfile.TemporaryDirectory() as folder:
        out_file = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--instr-atstart=no",
                        f"--callgrind-out-file={out_file}", program, mode,
                        str(COUNTED_KEYS)],
                       check=True, capture_output=True, env=fresh_settings(folder))
        with open(out_file) as f:
            totals = re.search(r"^totals: (\d+)", f.read(), re.M)
    return int(totals.group(1)) / COUNTED_KEYS


def main():
    program = sys.argv[1]
    result = {}
    for mode in ("floor", "quenlix", "response", "response_floor", "response_beam",
                 "response_beam_floor"):
        result[mode] = {"us_per_key": wall_times(program, mode),
                        "instructions_per_key": instructions_per_key(program, mode)}
    print(json.dumps(result))
    return 0


sys.exit(main())
