#!/usr/bin/python3
"""Runs bending_sweep_bench's sweeps (calc's bar and beam, and their floors):
REPEATS sweeps of 10 000 frequencies each under callgrind for the instructions per
sweep, which do not depend on the machine's load, and Google Benchmark's repetitions
for the wall time. Prints one JSON object.
  sweep.py BENDING_SWEEP_BENCH"""
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

REPEATS = 5
SWEEPS = ("bar", "bar_floor", "bar_lean_floor", "beam", "beam_floor")


def instructions_per_sweep(program, sweep):
    with tempfile.TemporaryDirectory() as folder:
        out_file = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--instr-atstart=no",
                        f"--callgrind-out-file={out_file}", program, sweep, str(REPEATS)],
                       check=True, capture_output=True, timeout=600)
        with open(out_file) as f:
            totals = re.search(r"^totals: (\d+)", f.read(), re.M)
    return int(totals.group(1)) / REPEATS


def milliseconds(program):
    out = subprocess.run([program, "--benchmark_repetitions=10", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True, timeout=600).stdout
    times = {}
    for run in json.loads(out)["benchmarks"]:
        if run.get("run_type") == "iteration":
            times.setdefault(run["name"].split("/")[0], []).append(run["real_time"])
    return times


def main():
    program = sys.argv[1]
    times = milliseconds(program)
    result = {sweep: {"ms": times[sweep],
                      "instructions": instructions_per_sweep(program, sweep)}
              for sweep in SWEEPS}
    print(json.dumps(result))
    return 0


sys.exit(main())
