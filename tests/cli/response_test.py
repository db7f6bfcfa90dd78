#!/usr/bin/python3
"""quenlix-calc's response of a finite bar: sweeps over materials, unit systems,
lengths and ends against the formulas evaluated here with Python's own complex
functions, from the bar's speed and edge impedance as quenlix-calc gives them; sweeps
at the ends of the limits and random ones, as standard JSON on a log scale computed
here; a value beyond a double's range said and blank; every error of the response
options; and a sweep of a million frequencies in the memory of
a thousand.
  response_test.py QUENLIX_CALC"""
import cmath
import csv
from fractions import Fraction
import io
import json
import math
import pathlib
import random
import resource
import subprocess
import sys

CALC = sys.argv[1]
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))
from checks import fail, finish  # noqa: E402


def run(*args):
    return subprocess.run([CALC, *args], capture_output=True, text=True, timeout=60)


def model(z0, c, length, eta, ends, f):
    """Z at the end and at the center, as the formulas write them."""
    root = cmath.sqrt(1 + 1j * eta)

    def end(l):
        k = 2 * math.pi * f / (c * root)
        if ends == "free":
            return 1j * z0 * root * cmath.tan(k * l)
        return -1j * z0 * root / cmath.tan(k * l)

    return 2 * end(length / 2), end(length)


BARS = {
    "Aluminum": ["--material", "Aluminum"],
    "Steel": ["--material", "Steel"],
    "Other": ["--modulus", "7e10", "--modulus-unit", "Pa", "--density", "2700",
              "--density-unit", "kg/m^3"],
}
UNITS = {"US": ["--area", "1.5"],
         "SI": ["--area", "3", "--area-unit", "cm^2", "--modulus-unit", "Pa",
                "--density-unit", "kg/m^3"]}
LENGTHS = {"20 inch": ("20", "inch"), "75 cm": ("75", "cm"), "1000 inch": ("1000", "inch")}

for bar, bar_args in BARS.items():
    for system, unit_args in UNITS.items():
        # Other's values carry their own units; only its area's unit changes.
        args = bar_args + (unit_args if bar != "Other" else unit_args[:4])
        base = json.loads(run(*args, "--format", "json").stdout)
        for name, (length, unit) in LENGTHS.items():
            for ends in ("free", "fixed"):
                case = f"{bar} {system} {name} {ends}"
                out = run(*args, "--length", length, "--length-unit", unit, "--ends", ends,
                          "--loss-factor", "0.01", "--sweep", "10:100000:50",
                          "--format", "csv")
                if out.returncode != 0:
                    fail(f"{case}: exit {out.returncode}: {out.stderr}")
                    continue
                rows = list(csv.DictReader(io.StringIO(out.stdout)))
                if len(rows) != 50:
                    fail(f"{case}: {len(rows)} rows")
                    continue
                c = base["speed_in_sec"] if unit == "inch" else base["speed_m_sec"] / 0.01
                worst = 0.0
                for row in rows:
                    f = float(row["frequency_hz"])
                    for key, z0 in (("lbf_sec_in", base["edge_lbf_sec_in"]),
                                    ("n_sec_m", base["edge_n_sec_m"])):
                        center, end = model(z0, c, float(length), 0.01, ends, f)
                        for drive, want in (("center", center), ("edge", end)):
                            got = complex(float(row[f"{drive}_real_{key}"]),
                                          float(row[f"{drive}_imag_{key}"]))
                            worst = max(worst, abs(got - want) / abs(want))
                            if abs(float(row[f"{drive}_magnitude_{key}"]) - abs(got)) > 1e-12 * abs(got):
                                fail(f"{case}: magnitude at {f} Hz")
                if worst > 1e-9:
                    fail(f"{case}: off the formulas by {worst:.3g}")
                first, last = float(rows[0]["frequency_hz"]), float(rows[-1]["frequency_hz"])
                if (first, last) != (10.0, 100000.0):
                    fail(f"{case}: the sweep runs from {first} to {last}")

# One frequency as JSON; without an area no impedance, every number null.
out = run("--material", "Steel", "--area", "2", "--area-unit", "cm^2", "--length", "75",
          "--length-unit", "cm", "--ends", "fixed", "--frequency", "2500", "--format", "json")
one = json.loads(out.stdout)
if one["frequency_hz"] != 2500 or one["edge_phase_deg"] is None:
    fail(f"one frequency as JSON: {out.stdout}")
out = run("--material", "Steel", "--length", "75", "--frequency", "2500", "--format", "json")
if any(v is not None for k, v in json.loads(out.stdout).items() if k != "frequency_hz"):
    fail(f"no area, yet numbers: {out.stdout}")

# Every bad response option: one line, exit 2, nothing on standard output.
ERRORS = [
    ("--length 0 --frequency 10", "--length '0' must be above 0 and at most 1000000"),
    ("--length 1000001 --frequency 10", "--length '1000001' must be above 0 and at most 1000000"),
    ("--length -3 --frequency 10", "--length '-3' must be above 0 and at most 1000000"),
    ("--length 1,5 --frequency 10", "--length '1,5' is not a decimal number"),
    ("--length 20 --loss-factor -0.1 --frequency 10", "--loss-factor '-0.1' must be from 0 to 1"),
    ("--length 20 --loss-factor 1.5 --frequency 10", "--loss-factor '1.5' must be from 0 to 1"),
    ("--length 20 --ends clamped --frequency 10", "--ends 'clamped' is none of free, fixed"),
    ("--length 20 --length-unit mm --frequency 10", "--length-unit 'mm' is none of inch, cm"),
    ("--length 20 --frequency 0", "--frequency '0' must be above 0 and at most 1e9 Hz"),
    ("--length 20 --frequency 2e9", "--frequency '2e9' must be above 0 and at most 1e9 Hz"),
    ("--length 20 --frequency nan", "--frequency 'nan' is not a decimal number"),
    ("--length 20 --frequency ten", "--frequency 'ten' is not a decimal number"),
    ("--length 20 --sweep 100:10:5", "--sweep '100:10:5' must go upwards, from a lower frequency"),
    ("--length 20 --sweep 100:100:5", "--sweep '100:100:5' must go upwards, from a lower frequency"),
    ("--length 20 --sweep 0:10:5", "--sweep from '0' must be above 0 and at most 1e9 Hz"),
    ("--length 20 --sweep 10:1000", "--sweep '10:1000' is not FROM:TO:COUNT"),
    ("--length 20 --sweep 10:1000:", "--sweep count '' must be a whole number from 2 to 1000000"),
    ("--length 20 --sweep 10:1000:1", "--sweep count '1' must be a whole number from 2 to 1000000"),
    ("--length 20 --sweep 10:1000:2.5", "--sweep count '2.5' must be a whole number from 2 to 1000000"),
    ("--length 20 --sweep 10:1000:1000001", "--sweep count '1000001' must be a whole number from 2 to 1000000"),
    ("--frequency 10", "--frequency needs --length"),
    ("--sweep 10:100:3", "--sweep needs --length"),
    ("--length 20", "--length needs --frequency or --sweep or --peaks"),
    ("--ends fixed", "--ends needs --frequency or --sweep or --peaks"),
    ("--length 20 --frequency 10 --sweep 10:100:3", "--frequency and --sweep are given both: choose one"),
    ("--length 20 --length 30 --frequency 10", "--length is given twice"),
    ("--table - --length 20 --frequency 10", "--table computes the bars of the table, not a response"),
]
for args, said in ERRORS:
    out = run("--material", "Steel", "--area", "1", *args.split())
    if out.returncode != 2 or out.stdout or out.stderr != f"quenlix-calc: {said}\n":
        fail(f"{args}: exit {out.returncode}, said {out.stderr!r}, wrote {out.stdout[:60]!r}")


def strict_json(text):
    """JSON as the standard has it: no Infinity or NaN; None, said, where it is not."""
    def refuse(name):
        raise ValueError(f"{name} in JSON")
    try:
        return json.loads(text, parse_constant=refuse)
    except ValueError as error:
        fail(f"not JSON ({error}): {text[:200]!r}")
        return None


def log_point(lo, hi, i, count):
    """The i-th of a log sweep, through logarithms here, which no range overflows."""
    if i == count - 1:
        return hi
    return math.exp(math.log(lo) + i / (count - 1) * (math.log(hi) - math.log(lo)))


STEEL = ["--material", "Steel", "--area", "1"]
COLUMNS = [f"{d}_{p}_{u}" for d in ("center", "edge") for u in ("lbf_sec_in", "n_sec_m")
           for p in ("real", "imag", "magnitude")]


def check_rows(case, rows, lo, hi):
    """Frequencies inside, upwards and on the log scale; |Z| the hypotenuse of its parts."""
    previous = lo
    for i, row in enumerate(rows):
        f = row["frequency_hz"]
        want = log_point(lo, hi, i, len(rows))
        if not (lo <= f <= hi and f >= previous
                and abs(f - want) <= 1e-12 * want + 5e-324):
            fail(f"{case}: row {i} at {f!r} Hz, not {want!r}")
            return
        previous = f
        for drive in ("center", "edge"):
            for unit in ("lbf_sec_in", "n_sec_m"):
                re, im = row[f"{drive}_real_{unit}"], row[f"{drive}_imag_{unit}"]
                mag = row[f"{drive}_magnitude_{unit}"]
                if re is None or mag is None:
                    continue
                want = math.hypot(re, im)
                if abs(mag - want) > math.ulp(want) or (want > 0) != (mag > 0):
                    fail(f"{case}: |Z| {mag!r} at {f!r} Hz, hypot {want!r}")
                    return


# Ranges at the ends of the limits: every row finite and inside, exit 0.
for lo, hi, count in (("1e-320", "10", "5"), ("5e-300", "1e9", "2001"),
                      ("4.9e-324", "1e9", "301"), ("1", "1.000000000001", "11")):
    case = f"--sweep {lo}:{hi}:{count}"
    out = run(*STEEL, "--length", "40", "--loss-factor", "0.01", "--sweep",
              f"{lo}:{hi}:{count}", "--format", "json")
    if out.returncode != 0 or out.stderr or "inf" in out.stdout or "nan" in out.stdout:
        fail(f"{case}: exit {out.returncode}, said {out.stderr!r}")
        continue
    rows = strict_json(out.stdout)
    if rows is not None and len(rows) != int(count):
        fail(f"{case}: {len(rows)} rows")
    elif rows is not None:
        check_rows(case, rows, float(lo), float(hi))

# Far below its first resonance a fixed bar without loss (given: the default is 0.01)
# is its spring: 1e-160 Hz is no blank.
out = run(*STEEL, "--length", "40", "--ends", "fixed", "--loss-factor", "0", "--frequency",
          "1e-160", "--format", "json")
one = strict_json(out.stdout) or {"edge_magnitude_lbf_sec_in": None}
spring = one["edge_magnitude_lbf_sec_in"]
base = json.loads(run(*STEEL, "--format", "json").stdout)
want = base["edge_lbf_sec_in"] * base["speed_in_sec"] / 40 / (2 * math.pi * 1e-160)
# Without loss no frequency is safe: the appended safe_above columns alone are null.
if out.returncode != 0 or any(one[k] is None for k in one if "safe_above" not in k) or \
        abs(spring / want - 1) > 1e-12:
    fail(f"a fixed bar at 1e-160 Hz: exit {out.returncode}, {out.stdout}")
# Down to subnormal frequencies a free bar is its mass j w rho A L = j w Z0 L / c,
# nonzero and within its rounding (half the smallest double) of that.
out = run(*STEEL, "--length", "40", "--sweep", "1e-320:1e-300:3", "--format", "json")
rows = strict_json(out.stdout) or []
for row in rows:
    mass = (2 * Fraction(math.pi) * Fraction(row["frequency_hz"]) *
            Fraction(base["edge_lbf_sec_in"]) * 40 / Fraction(base["speed_in_sec"]))
    got = row["edge_imag_lbf_sec_in"]
    if not (got and row["center_magnitude_n_sec_m"] and
            abs(Fraction(got) - mass) <= mass / 10**12 + Fraction(5e-324) / 2):
        fail(f"a free bar at {row['frequency_hz']} Hz: {row}")
if out.returncode != 0 or len(rows) != 3:
    fail(f"a free bar at subnormal frequencies: exit {out.returncode}, {out.stdout[:300]}")
# A bar 1e-300 long is its mass: a magnitude as small as its imaginary part, not 0.
one = strict_json(run(*STEEL, "--length", "1e-300", "--frequency", "100",
                      "--format", "json").stdout)
if not (one and one["edge_magnitude_n_sec_m"] > 0 and
        one["edge_magnitude_n_sec_m"] == abs(one["edge_imag_n_sec_m"])):
    fail(f"a bar 1e-300 long: {one}")

# A spring at 1e-310 Hz is beyond a double: blank in every format, said in one line,
# exit 5, the other rows written.
BEYOND = "quenlix-calc: 1 row holds a value beyond the range of a double (1.8e308), left blank\n"
for fmt in ("csv", "json", "text"):
    out = run(*STEEL, "--length", "40", "--ends", "fixed", "--sweep", "1e-310:1:3",
              "--format", fmt)
    if out.returncode != 5 or out.stderr != BEYOND or "inf" in out.stdout:
        fail(f"beyond the range as {fmt}: exit {out.returncode}, said {out.stderr!r}")
    if fmt == "csv":
        first = list(csv.DictReader(io.StringIO(out.stdout)))[0]
        if any(first[k] != "" for k in COLUMNS):
            fail(f"beyond the range as CSV: {first}")
    if fmt == "json":
        rows = strict_json(out.stdout) or []
        if len(rows) != 3 or rows[0]["edge_real_lbf_sec_in"] is not None or \
                rows[2]["edge_real_lbf_sec_in"] is None:
            fail(f"beyond the range as JSON: {out.stdout[:300]}")
# Without loss an antiresonance is infinite, which is no value beyond the range.
out = run(*STEEL, "--length", "40", "--loss-factor", "0", "--frequency",
          str(float(base["speed_in_sec"]) / 160), "--format", "csv")
if out.returncode != 0 or out.stderr:
    fail(f"a lossless antiresonance: exit {out.returncode}, said {out.stderr!r}")

# Random sweeps inside the limits, seeded: standard JSON, frequencies on the scale,
# every magnitude the hypotenuse of its parts.
rng = random.Random(30)
for n in range(150):
    lo, hi = sorted(10 ** rng.uniform(-323, 9) for _ in range(2))
    lo, hi = f"{lo:.6g}", f"{min(hi, 1e9):.6g}"
    if not 0 < float(lo) < float(hi):
        continue
    length = f"{10 ** rng.uniform(-300, 6) if n % 3 else rng.uniform(1, 100):.6g}"
    loss = rng.choice(["0", "1e-9", "0.01", "1"])
    ends = rng.choice(["free", "fixed"])
    case = f"{lo}:{hi} length {length} loss {loss} {ends}"
    out = run(*STEEL, "--length", length, "--loss-factor", loss, "--ends", ends,
              "--sweep", f"{lo}:{hi}:40", "--format", "json")
    if out.returncode not in (0, 5):
        fail(f"{case}: exit {out.returncode}, said {out.stderr!r}")
        continue
    rows = strict_json(out.stdout)
    if rows is not None:
        check_rows(case, rows, float(lo), float(hi))


def peak_kib(count):
    """The child's own peak resident memory, each in a process of its own."""
    code = ("import resource, subprocess, sys; subprocess.run(sys.argv[1:], check=True, "
            "stdout=subprocess.DEVNULL); "
            "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    out = subprocess.run([sys.executable, "-c", code, CALC, "--material", "Steel", "--area",
                          "1", "--length", "40", "--sweep", f"10:100000:{count}",
                          "--format", "csv"], capture_output=True, text=True, timeout=120)
    return int(out.stdout)


small, large = peak_kib(1000), peak_kib(1000000)
if large > small + 1024:
    fail(f"a sweep of a million frequencies takes {large} KiB, of a thousand {small} KiB")

finish("quenlix-calc: every response on the formulas, every error said, flat memory")
