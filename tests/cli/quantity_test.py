#!/usr/bin/python3
"""quenlix-calc --quantity: the column names of each quantity written out; every
mobility and accelerance against Python's complex arithmetic on the impedance columns
of the same run (a bar's and a wave's forces and moments, in each unit); blanks where
the impedance is zero and zeros where it is infinite; --value, JSON, text and the
errors. And the loss factor's default, 0.01, as the output and both helps show it; a
built-in material's table row naming its units.
  quantity_test.py QUENLIX_CALC MANUAL_SOURCE"""
import cmath
import csv
import io
import json
import math
import pathlib
import subprocess
import sys

CALC = sys.argv[1]
MANUAL = pathlib.Path(sys.argv[2])
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))
from checks import fail, finish  # noqa: E402


def run(*args):
    return subprocess.run([CALC, *args], capture_output=True, text=True, timeout=60)


def table(*args):
    out = run(*args, "--format", "csv")
    if out.returncode != 0 or out.stderr:
        fail(f"{' '.join(args)}: exit {out.returncode}: {out.stderr}")
        return "", []
    return out.stdout.splitlines()[0], list(csv.DictReader(io.StringIO(out.stdout)))


# The headers written out, as a reader of the CSV sees them.
BAR_HEADERS = {
    "mobility":
        "frequency_hz,center_real_in_per_lbf_sec,center_imag_in_per_lbf_sec,"
        "center_magnitude_in_per_lbf_sec,center_real_m_per_n_sec,center_imag_m_per_n_sec,"
        "center_magnitude_m_per_n_sec,center_phase_deg,edge_real_in_per_lbf_sec,"
        "edge_imag_in_per_lbf_sec,edge_magnitude_in_per_lbf_sec,edge_real_m_per_n_sec,"
        "edge_imag_m_per_n_sec,edge_magnitude_m_per_n_sec,edge_phase_deg,valid_below_hz,"
        "center_safe_above_hz,edge_safe_above_hz",
    "accelerance":
        "frequency_hz,center_real_in_per_lbf_sec2,center_imag_in_per_lbf_sec2,"
        "center_magnitude_in_per_lbf_sec2,center_real_m_per_n_sec2,"
        "center_imag_m_per_n_sec2,center_magnitude_m_per_n_sec2,center_phase_deg,"
        "edge_real_in_per_lbf_sec2,edge_imag_in_per_lbf_sec2,"
        "edge_magnitude_in_per_lbf_sec2,edge_real_m_per_n_sec2,edge_imag_m_per_n_sec2,"
        "edge_magnitude_m_per_n_sec2,edge_phase_deg,valid_below_hz,center_safe_above_hz,"
        "edge_safe_above_hz",
    "impedance":
        "frequency_hz,center_real_lbf_sec_in,center_imag_lbf_sec_in,"
        "center_magnitude_lbf_sec_in,center_real_n_sec_m,center_imag_n_sec_m,"
        "center_magnitude_n_sec_m,center_phase_deg,edge_real_lbf_sec_in,"
        "edge_imag_lbf_sec_in,edge_magnitude_lbf_sec_in,edge_real_n_sec_m,"
        "edge_imag_n_sec_m,edge_magnitude_n_sec_m,edge_phase_deg,valid_below_hz,"
        "center_safe_above_hz,edge_safe_above_hz",
}
TORSION_HEADERS = {
    "mobility":
        "frequency_hz,speed_in_sec,speed_m_sec,wavelength_in,wavelength_m,"
        "center_moment_real_per_lbf_in_sec,center_moment_imag_per_lbf_in_sec,"
        "center_moment_magnitude_per_lbf_in_sec,center_moment_real_per_n_m_sec,"
        "center_moment_imag_per_n_m_sec,center_moment_magnitude_per_n_m_sec,"
        "center_moment_phase_deg,edge_moment_real_per_lbf_in_sec,"
        "edge_moment_imag_per_lbf_in_sec,edge_moment_magnitude_per_lbf_in_sec,"
        "edge_moment_real_per_n_m_sec,edge_moment_imag_per_n_m_sec,"
        "edge_moment_magnitude_per_n_m_sec,edge_moment_phase_deg,valid_below_hz",
    "accelerance":
        "frequency_hz,speed_in_sec,speed_m_sec,wavelength_in,wavelength_m,"
        "center_moment_real_per_lbf_in_sec2,center_moment_imag_per_lbf_in_sec2,"
        "center_moment_magnitude_per_lbf_in_sec2,center_moment_real_per_n_m_sec2,"
        "center_moment_imag_per_n_m_sec2,center_moment_magnitude_per_n_m_sec2,"
        "center_moment_phase_deg,edge_moment_real_per_lbf_in_sec2,"
        "edge_moment_imag_per_lbf_in_sec2,edge_moment_magnitude_per_lbf_in_sec2,"
        "edge_moment_real_per_n_m_sec2,edge_moment_imag_per_n_m_sec2,"
        "edge_moment_magnitude_per_n_m_sec2,edge_moment_phase_deg,valid_below_hz",
}
# Each impedance unit's name in a column, and the quantities' for it.
UNITS = {"lbf_sec_in": ("in_per_lbf_sec", "in_per_lbf_sec2"),
         "n_sec_m": ("m_per_n_sec", "m_per_n_sec2"),
         "lbf_in_sec": ("per_lbf_in_sec", "per_lbf_in_sec2"),
         "n_m_sec": ("per_n_m_sec", "per_n_m_sec2")}
FORCE, MOMENT = ("lbf_sec_in", "n_sec_m"), ("lbf_in_sec", "n_m_sec")


def renamed(column, quantity):
    for unit, names in UNITS.items():
        if column.endswith("_" + unit):
            return column[:-len(unit)] + names[quantity == "accelerance"]
    return column


def expected(quantity, z, f):
    """What the quantity is for an impedance z at f Hz; None where z is zero."""
    if z == 0:
        return None
    return 1 / z if quantity == "mobility" else 2j * math.pi * f / z


def close(got, want, tolerance):
    return abs(got - want) <= tolerance * abs(want)


def check_drive(case, z_row, q_row, quantity, prefix, units):
    """The seven columns of one drive against the impedance columns' quotient."""
    f = float(z_row["frequency_hz"])
    for unit in units:
        name = f"{prefix}_{{}}_{unit}"
        got = {part: q_row[renamed(name.format(part), quantity)]
               for part in ("real", "imag", "magnitude")}
        if z_row[name.format("real")] == "":
            # Infinite without loss, or beyond a double: never a number made up.
            if z_row[name.format("magnitude")] != "" or any(got.values()) and \
                    set(got.values()) != {"0"}:
                fail(f"{case}: {prefix} {unit} at {f} Hz: Z blank, {quantity} {got}")
            continue
        z = complex(float(z_row[name.format("real")]), float(z_row[name.format("imag")]))
        want = expected(quantity, z, f)
        if want is None:
            if any(got.values()) or q_row[f"{prefix}_phase_deg"] != "":
                fail(f"{case}: {prefix} {unit} at {f} Hz: Z is 0, yet {got}")
            continue
        value = complex(float(got["real"]), float(got["imag"]))
        if not close(value, want, 4e-15) or not close(float(got["magnitude"]), abs(want),
                                                     4e-15):
            fail(f"{case}: {prefix} {unit} at {f} Hz: {value}, |{got['magnitude']}|; "
                 f"from Z {want}")
        if unit in ("lbf_sec_in", "lbf_in_sec"):
            phase = float(q_row[f"{prefix}_phase_deg"])
            if abs(phase - math.degrees(cmath.phase(want))) > 1e-12 * 180:
                fail(f"{case}: {prefix} phase {phase} at {f} Hz, of {want}")
            z_phase = float(z_row[f"{prefix}_phase_deg"])
            if quantity == "mobility" and abs(z_phase) < 179.999 and \
                    abs(phase + z_phase) > 1e-12 * 180:
                fail(f"{case}: {prefix} mobility's phase {phase}, Z's {z_phase}")


def check_run(case, args, prefixes, headers=None):
    """Each quantity's run against the impedance run of the same arguments."""
    z_header, z_rows = table(*args)
    for quantity in ("mobility", "accelerance"):
        header, rows = table(*args, "--quantity", quantity)
        want = ",".join(renamed(c, quantity) for c in z_header.split(","))
        if header != want or (headers and header != headers[quantity]):
            fail(f"{case} {quantity}: header {header}")
            continue
        if len(rows) != len(z_rows):
            fail(f"{case} {quantity}: {len(rows)} rows, the impedance {len(z_rows)}")
            continue
        for z_row, q_row in zip(z_rows, rows):
            for column in z_row:  # the columns that are no impedance stay as they are
                if renamed(column, quantity) == column and "phase" not in column and \
                        z_row[column] != q_row[column]:
                    fail(f"{case} {quantity}: {column} {q_row[column]}, not {z_row[column]}")
            for prefix, units in prefixes:
                check_drive(f"{case} {quantity}", z_row, q_row, quantity, prefix, units)


BAR_DRIVES = [("center", FORCE), ("edge", FORCE)]
MOMENTS = [("center_moment", MOMENT), ("edge_moment", MOMENT)]
STEEL = ["--material", "Steel", "--area", "1"]

# A bar through its peaks, each end, with and without loss, in each length unit.
for ends in ("free", "fixed"):
    for loss in ("0.01", "0.3", "0"):
        for length in (["40"], ["75", "--length-unit", "cm"]):
            check_run(f"bar {ends} loss {loss} length {' '.join(length)}",
                      [*STEEL, "--length", *length, "--ends", ends, "--loss-factor", loss,
                       "--sweep", "10:100000:97"], BAR_DRIVES, BAR_HEADERS)
# Other in SI units: the SI impedance inverted.
check_run("Other in SI", ["--modulus", "7e10", "--modulus-unit", "Pa", "--density", "2700",
                          "--density-unit", "kg/m^3", "--area", "3", "--area-unit", "cm^2",
                          "--length", "75", "--length-unit", "cm", "--frequency", "3456"],
          BAR_DRIVES)
# A wave's forces and moments: a finite beam, a finite and an infinite shaft, a plate.
check_run("pinned beam", [*STEEL[:2], "--wave", "bending", "--section", "rectangle",
                          "--width", "1", "--height", "0.5", "--length", "40", "--ends",
                          "pinned", "--sweep", "1:20000:61"], BAR_DRIVES + MOMENTS)
check_run("infinite beam", [*STEEL[:2], "--wave", "bending", "--section", "round",
                            "--diameter", "1", "--loss-factor", "0.05", "--sweep",
                            "10:10000:7"], BAR_DRIVES + MOMENTS)
check_run("free shaft", [*STEEL[:2], "--wave", "torsion", "--section", "tube", "--diameter",
                         "2", "--wall", "0.1", "--length", "30", "--loss-factor", "0.002",
                         "--sweep", "10:100000:61"], MOMENTS)
check_run("infinite shaft", [*STEEL[:2], "--wave", "torsion", "--section", "round",
                             "--diameter", "1", "--frequency", "250"], MOMENTS,
          TORSION_HEADERS)
check_run("plate", ["--material", "Aluminum", "--wave", "plate", "--thickness", "0.1",
                    "--sweep", "100:1000:3"], BAR_DRIVES)

# Without loss the edge's first resonance (c / 2L) is the center's first antiresonance:
# the edge's mobility blank (Z is 0), the center's 0 (Z is infinite), and neither a
# value beyond a double.
speed = float(run("--material", "Steel", "--area", "1", "--value", "speed_in_sec").stdout)
for quantity in ("mobility", "accelerance"):
    out = run(*STEEL, "--length", "40", "--loss-factor", "0", "--frequency", str(speed / 80),
              "--quantity", quantity, "--format", "json")
    one = json.loads(out.stdout) if out.returncode == 0 else {}
    edge = [v for k, v in one.items() if k.startswith("edge_") and "safe" not in k]
    center = [v for k, v in one.items() if k.startswith("center_") and "safe" not in k]
    if out.returncode != 0 or out.stderr or len(edge) != 7 or set(edge) != {None} or \
            center != [0] * 7:
        fail(f"lossless resonance as {quantity}: exit {out.returncode}, {out.stderr!r}, "
             f"{out.stdout}")

# The default loss factor is 0.01: the same bytes as given, not those of no loss; at
# that antiresonance every number is written.
at = ["--length", "40", "--frequency", str(speed / 80), "--format", "csv"]
default, given = run(*STEEL, *at), run(*STEEL, *at, "--loss-factor", "0.01")
lossless = run(*STEEL, *at, "--loss-factor", "0")
if default.stdout != given.stdout or default.stdout == lossless.stdout or \
        ",," in default.stdout.splitlines()[1].rsplit(",", 2)[0]:
    fail(f"the default loss factor: {default.stdout!r}, with 0.01 {given.stdout!r}")
beam = [*STEEL[:2], "--wave", "torsion", "--section", "round", "--diameter", "1",
        "--length", "10", "--frequency", "1234"]
if run(*beam).stdout != run(*beam, "--loss-factor", "0.01").stdout:
    fail("a shaft's default loss factor is not 0.01")
if "0.01 is the default" not in run("--help").stdout:
    fail("the help does not say the loss factor's default is 0.01")
manual = MANUAL.read_text()
if "0.01 is the default" not in manual or "antiresonances are infinite" not in manual:
    fail("the man page does not say the default 0.01 and the lossless antiresonance")

# --value reads the quantity's columns, and lists them for another name.
args = [*STEEL, "--length", "40", "--frequency", "2345", "--quantity", "accelerance"]
_, rows = table(*args)
value = run(*args, "--value", "edge_imag_m_per_n_sec2")
if not rows or value.stdout != rows[0]["edge_imag_m_per_n_sec2"] + "\n":
    fail(f"--value edge_imag_m_per_n_sec2: {value.stdout!r}")
value = run(*args, "--value", "edge_imag_n_sec_m")
if value.returncode != 2 or not value.stderr.startswith(
        "quenlix-calc: --value 'edge_imag_n_sec_m' is none of frequency_hz, "
        "center_real_in_per_lbf_sec2, "):
    fail(f"--value of an impedance column with accelerance: {value.stderr!r}")
shaft = [*beam, "--quantity", "mobility"]
_, rows = table(*shaft)
value = run(*shaft, "--value", "center_moment_real_per_n_m_sec")
if not rows or value.stdout != rows[0]["center_moment_real_per_n_m_sec"] + "\n":
    fail(f"--value center_moment_real_per_n_m_sec: {value.stdout!r}")
# JSON holds the CSV's names and numbers.
header, rows = table(*args)
one = json.loads(run(*args, "--format", "json").stdout)
if list(one) != header.split(",") or any(
        (float(rows[0][k]) if rows[0][k] else None) != one[k] for k in one):
    fail(f"accelerance as JSON: {one}")
# Text names the quantity and its units.
out = run(*STEEL, "--length", "40", "--frequency", "1000", "--quantity", "mobility")
if out.stdout.splitlines()[:2] != [
        "   frequency   center |Y|   center |Y| center phase     edge |Y|     edge |Y|"
        "   edge phase",
        "          Hz   in/lbf sec      m/N sec          deg   in/lbf sec      m/N sec"
        "          deg"]:
    fail(f"mobility as text: {out.stdout!r}")
out = run(*STEEL, "--length", "40", "--frequency", "1000", "--quantity", "accelerance")
if out.stdout.splitlines()[1] != ("          Hz  in/lbf sec2     m/N sec2          deg"
                                  "  in/lbf sec2     m/N sec2          deg"):
    fail(f"accelerance as text: {out.stdout!r}")

# Every error of --quantity: one line, exit 2, nothing written.
ERRORS = [
    ("--length 20 --frequency 10 --quantity velocity",
     "--quantity 'velocity' is none of impedance, mobility, accelerance"),
    ("--length 20 --frequency 10 --quantity", "--quantity needs a value"),
    ("--quantity mobility", "--quantity needs --frequency or --sweep"),
    ("--table - --quantity mobility", "--table computes the bars of the table, not a response"),
]
for args, said in ERRORS:
    out = run("--material", "Steel", "--area", "1", *args.split())
    if out.returncode != 2 or out.stdout or out.stderr != f"quenlix-calc: {said}\n":
        fail(f"{args}: exit {out.returncode}, said {out.stderr!r}")


def run_table(text, fmt):
    return subprocess.run([CALC, "--table", "-", "--format", fmt], input=text,
                          capture_output=True, text=True, timeout=60)


# A built-in material's row names the units of the values it brings where its cells
# are empty; a unit given stays, Other's empty cells stay empty, and no column is added.
TABLE = ("material,modulus,modulus_unit,density,density_unit,area,area_unit\n"
         "Steel,,,,,1,\n"
         "Titanium,,Pa,,,2,cm^2\n"
         "Copper,, ,,kg/m^3,1,\n"
         "Other,1e7,,0.1,,1,\n")
units = [(r["material"], r["modulus_unit"], r["density_unit"], r["area_unit"])
         for r in csv.DictReader(io.StringIO(run_table(TABLE, "csv").stdout))]
if units != [("Steel", "psi", "lbm/in^3", ""), ("Titanium", "Pa", "lbm/in^3", "cm^2"),
             ("Copper", "psi", "kg/m^3", ""), ("Other", "", "", "")]:
    fail(f"a table's units as CSV: {units}")
units = [(r["material"], r["modulus_unit"], r["density_unit"], r["area_unit"])
         for r in json.loads(run_table(TABLE, "json").stdout)]
if units != [("Steel", "psi", "lbm/in^3", None), ("Titanium", "Pa", "lbm/in^3", "cm^2"),
             ("Copper", "psi", "kg/m^3", None), ("Other", None, None, None)]:
    fail(f"a table's units as JSON: {units}")
out = run_table("material,area\nSteel,1\n", "csv")
if not out.stdout.startswith("material,area,speed_in_sec,"):
    fail(f"a table without unit columns: {out.stdout!r}")

finish("quenlix-calc --quantity: names, values on Python's arithmetic, blanks, errors; "
       "loss factor 0.01 by default; a table's units named")
