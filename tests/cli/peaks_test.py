#!/usr/bin/python3
"""quenlix-calc --peaks and --with-peaks: a lossless bar's and shaft's peaks at the
closed-form frequencies, a lossy bar's at the extrema of |Z| of the formulas evaluated
here with Python's complex functions, the sweep with peaks the even sweep and the
table merged in order, and every error of the new options.
  peaks_test.py QUENLIX_CALC"""
import cmath
import csv
import io
import json
import math
import pathlib
import subprocess
import sys

CALC = sys.argv[1]
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))
from checks import fail, finish  # noqa: E402


def run(*args):
    return subprocess.run([CALC, *args], capture_output=True, text=True, timeout=60)


def rows(*args):
    return list(csv.DictReader(io.StringIO(run(*args, "--format", "csv").stdout)))


STEEL = ["--material", "Steel", "--area", "1"]
speed = json.loads(run(*STEEL, "--format", "json").stdout)["speed_in_sec"]
L = 40.0

# Without loss, free ends: the end's zeros at n c / 2L, its poles at (2n - 1) c / 4L;
# the center's zeros at n c / L, its poles at (2n - 1) c / 2L.
expected = []
for n in range(1, 40):
    expected += [(n * speed / (2 * L), "edge", "resonance"),
                 ((2 * n - 1) * speed / (4 * L), "edge", "antiresonance"),
                 (n * speed / L, "center", "resonance"),
                 ((2 * n - 1) * speed / (2 * L), "center", "antiresonance")]
expected = sorted((e for e in expected if 10 <= e[0] <= 20000),
                  key=lambda e: (e[0], e[1] != "center"))
table = rows(*STEEL, "--length", "40", "--loss-factor", "0", "--peaks", "10:20000")
if [(r["drive"], r["kind"]) for r in table] != [(d, k) for _, d, k in expected]:
    fail(f"lossless peaks: {[(r['drive'], r['kind']) for r in table][:6]}")
for r, (f, _, _) in zip(table, expected):
    if abs(float(r["frequency_hz"]) - f) > 1e-12 * f:
        fail(f"lossless peak at {r['frequency_hz']}, the formula {f!r}")
    if r["kind"] == "antiresonance" and r["magnitude_lbf_sec_in"] != "":
        fail(f"a lossless antiresonance's |Z| is {r['magnitude_lbf_sec_in']}, not blank")

# With loss each row is an extremum of the formulas' |Z| of its drive.
z0 = json.loads(run(*STEEL, "--format", "json").stdout)["edge_lbf_sec_in"]
eta = 0.01


def magnitude(drive, f):
    root = cmath.sqrt(1 + 1j * eta)
    k = 2 * math.pi * f / (speed * root)
    end = lambda l: 1j * z0 * root * cmath.tan(k * l)  # noqa: E731
    return abs(2 * end(L / 2) if drive == "center" else end(L))


lossy = rows(*STEEL, "--length", "40", "--loss-factor", "0.01", "--peaks", "10:20000")
for r in lossy:
    f, m = float(r["frequency_hz"]), float(r["magnitude_lbf_sec_in"])
    here, sides = magnitude(r["drive"], f), [magnitude(r["drive"], f * (1 + s * 1e-6))
                                            for s in (-1, 1)]
    extremum = all(s >= here for s in sides) if r["kind"] == "resonance" else \
        all(s <= here for s in sides)
    if not extremum or abs(m - here) > 1e-9 * here:
        fail(f"{r['drive']} {r['kind']} at {f}: |Z| {m} against {here}, sides {sides}")
frequencies = [float(r["frequency_hz"]) for r in lossy]
if frequencies != sorted(frequencies) or len(lossy) != len(table):
    fail(f"lossy peaks out of order or {len(lossy)} against {len(table)}")

# The sweep with peaks: the even rows and the table's, in order, the table's labelled.
swept = rows(*STEEL, "--length", "40", "--loss-factor", "0.01", "--sweep", "10:20000:50",
             "--with-peaks")
even = rows(*STEEL, "--length", "40", "--loss-factor", "0.01", "--sweep", "10:20000:50")
labelled = [r for r in swept if r["peak"]]
if [r for r in swept if not r["peak"]] != [dict(r, peak="") for r in even]:
    fail("the sweep with peaks changes its even rows")
if [(r["frequency_hz"], r["peak"]) for r in labelled] != \
        [(r["frequency_hz"], f"{r['drive']}_{r['kind']}") for r in lossy]:
    fail("the sweep's peaks are not the table's")
for r, p in zip(labelled, lossy):
    if r[f"{p['drive']}_magnitude_lbf_sec_in"] != p["magnitude_lbf_sec_in"]:
        fail(f"at {r['frequency_hz']}: the sweep's |Z| is not the table's")
swept_f = [float(r["frequency_hz"]) for r in swept]
if swept_f != sorted(swept_f) or len(swept) != 50 + len(lossy):
    fail(f"{len(swept)} rows with peaks, out of order or not 50 + {len(lossy)}")

# A shaft's peaks, in a moment's units: free ends, lossless, at n c_T / 2L and
# (2n - 1) c_T / 4L at the end.
SHAFT = ["--material", "Steel", "--wave", "torsion", "--section", "round", "--diameter",
         "1"]
c_t = float(rows(*SHAFT, "--frequency", "100")[0]["speed_in_sec"])
shaft = rows(*SHAFT, "--length", "40", "--loss-factor", "0", "--peaks", "10:3000")
names = list(csv.reader(io.StringIO(run(*SHAFT, "--length", "40", "--peaks", "10:3000")
                                    .stdout)))[0]
if names != ["frequency_hz", "drive", "kind", "magnitude_lbf_in_sec", "magnitude_n_m_sec"]:
    fail(f"a shaft's peak columns: {names}")
want = sorted([c_t / (4 * L), c_t / (2 * L), c_t / (2 * L), 3 * c_t / (4 * L)])
got = [float(r["frequency_hz"]) for r in shaft]
if len(got) != len(want) or any(abs(g - w) > 1e-12 * w for g, w in zip(got, want)):
    fail(f"a shaft's peaks {got}, the formula's {want}")

ERRORS = [
    (STEEL + ["--peaks", "10:100"], "--peaks needs --length"),
    (STEEL + ["--length", "40", "--peaks", "100:10"],
     "--peaks '100:10' must go upwards, from a lower frequency"),
    (STEEL + ["--length", "40", "--peaks", "10"], "--peaks '10' is not FROM:TO"),
    (STEEL + ["--length", "40", "--peaks", "0:10"],
     "--peaks from '0' must be above 0 and at most 1e9 Hz"),
    (STEEL + ["--length", "40", "--peaks", "10:100", "--sweep", "10:100:3"],
     "--peaks and --sweep are given both: choose one"),
    (STEEL + ["--length", "40", "--frequency", "10", "--with-peaks"],
     "--with-peaks adds the peaks to a --sweep: it needs one"),
    (STEEL + ["--length", "40", "--peaks", "10:100", "--value", "frequency_hz"],
     "--value takes one --frequency, not --peaks"),
    (SHAFT + ["--peaks", "10:100"],
     "--peaks and --with-peaks are a finite member's: they need --length"),
    (["--material", "Steel", "--wave", "plate", "--thickness", "1", "--peaks", "1:2"],
     "--wave plate takes no --peaks"),
]
for args, said in ERRORS:
    out = run(*args)
    if out.returncode != 2 or out.stdout or out.stderr != f"quenlix-calc: {said}\n":
        fail(f"{args}: exit {out.returncode}, said {out.stderr!r}")

finish("quenlix-calc: peaks at the formulas' roots and extrema, merged into sweeps, errors said")
