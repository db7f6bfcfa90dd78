#!/usr/bin/python3
"""A free beam driven at its end is a mass, j w m' L / 4, at any low frequency: at
1e-300 Hz the beam's series would underflow (2 x^3 / 3 and x^4 / 6 below 1e-308) if
calc took their powers of k L on their own.
  free_beam_low_test.py QUENLIX_CALC"""
import json
import math
import subprocess
import sys

out = subprocess.run([sys.argv[1], "--material", "Steel", "--wave", "bending", "--section",
                      "round", "--diameter", "1", "--length", "100", "--ends", "free",
                      "--frequency", "1e-300", "--format", "json"],
                     capture_output=True, text=True, timeout=60)
row = json.loads(out.stdout)
mass = 0.285 / 386 * math.pi / 4 * 100
want = 2 * math.pi * 1e-300 * mass / 4
got = row["edge_imag_lbf_sec_in"]
if got is None or abs(got / want - 1) > 1e-9:
    print(f"FAIL: a free beam's end at 1e-300 Hz: {got}, its mass {want}")
    sys.exit(1)
print("a free beam's end is its mass at 1e-300 Hz")
