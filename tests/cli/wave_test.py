#!/usr/bin/python3
"""quenlix-calc --wave: each wave's CSV header exactly, its numbers against the
formulas evaluated here in Python from the calculator's factors (not through
quenlix-calc's code), a finite beam's and shaft's low-frequency limits, the plate's
edge constant against published values, each missing input and exclusion said
exactly, --value, JSON, and a sweep of finite beams at the limits of frequency.
  wave_test.py QUENLIX_CALC"""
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

# The calculator's factors.
kLbfSec2PerLbmIn = 1 / 386
N_PER_LBF = 1 / 0.2248
IN_PER_M = 1 / 0.0254
kMPerIn = 0.0254
FORCE_SI = N_PER_LBF * IN_PER_M
MOMENT_SI = N_PER_LBF * kMPerIn


def run(*args):
    return subprocess.run([CALC, *args], capture_output=True, text=True, timeout=60)


def rows(*args):
    out = run(*args, "--format", "csv")
    if out.returncode != 0:
        fail(f"{' '.join(args)}: exit {out.returncode}: {out.stderr}")
        return [], []
    return out.stdout.splitlines()[0].split(","), list(csv.DictReader(io.StringIO(out.stdout)))


def near(case, got, want, tolerance=1e-12):
    if not abs(got - want) <= tolerance * abs(want):
        fail(f"{case}: {got!r}, the formula {want!r}")


def check_impedance(case, row, prefix, units, z, si):
    """The seven columns of one drive against z in the US unit."""
    us, metric = units
    for unit, value in ((us, z), (metric, z * si)):
        for part, want in (("real", value.real), ("imag", value.imag),
                           ("magnitude", abs(value))):
            got = float(row[f"{prefix}_{part}_{unit}"])
            if want == 0:
                if abs(got) > 1e-12 * abs(value):
                    fail(f"{case}: {prefix}_{part}_{unit} {got!r}, not 0")
            else:
                near(f"{case}: {prefix}_{part}_{unit}", got, want)
    near(f"{case}: {prefix}_phase_deg", float(row[f"{prefix}_phase_deg"]),
         math.degrees(cmath.phase(z)), 1e-9)


FORCE = ("lbf_sec_in", "n_sec_m")
MOMENT = ("lbf_in_sec", "n_m_sec")
DRIVE = [f"{{0}}_{p}_{u}" for u in ("{1}", "{2}") for p in ("real", "imag", "magnitude")]


def drive_columns(prefix, units):
    return [c.format(prefix, *units) for c in DRIVE] + [f"{prefix}_phase_deg"]


WAVE = ["frequency_hz", "speed_in_sec", "speed_m_sec", "wavelength_in", "wavelength_m"]
FORCES = drive_columns("center", FORCE) + drive_columns("edge", FORCE)
MOMENTS = drive_columns("center_moment", MOMENT) + drive_columns("edge_moment", MOMENT)
SAFE = ["center_safe_above_hz", "edge_safe_above_hz"]
HEADERS = {
    "bending": WAVE + FORCES + MOMENTS + ["valid_below_hz"],
    "bending --length": WAVE + FORCES + MOMENTS + ["valid_below_hz"] + SAFE,
    "torsion": WAVE + MOMENTS + ["valid_below_hz"],
    "torsion --length": WAVE + MOMENTS + ["valid_below_hz"] + SAFE,
    "plate": WAVE + FORCES + ["valid_below_hz"],
}
# The header written out once, as a reader of the CSV sees it.
if ",".join(HEADERS["torsion --length"]) != (
        "frequency_hz,speed_in_sec,speed_m_sec,wavelength_in,wavelength_m,"
        "center_moment_real_lbf_in_sec,center_moment_imag_lbf_in_sec,"
        "center_moment_magnitude_lbf_in_sec,center_moment_real_n_m_sec,"
        "center_moment_imag_n_m_sec,center_moment_magnitude_n_m_sec,"
        "center_moment_phase_deg,edge_moment_real_lbf_in_sec,edge_moment_imag_lbf_in_sec,"
        "edge_moment_magnitude_lbf_in_sec,edge_moment_real_n_m_sec,"
        "edge_moment_imag_n_m_sec,edge_moment_magnitude_n_m_sec,edge_moment_phase_deg,"
        "valid_below_hz,center_safe_above_hz,edge_safe_above_hz"):
    fail("the test's own torsion header")

STEEL = ["--material", "Steel"]  # 3e7 psi, 0.285 lbm/in^3, nu 0.29
E, RHO = 3e7, 0.285 * kLbfSec2PerLbmIn

# Bending, a round Steel beam 1 inch across, infinite, with loss, in inches and in cm.
for unit, per in (("inch", 1.0), ("cm", 0.01 * IN_PER_M)):
    for eta in (0.0, 0.05):
        case = f"bending round {unit} eta {eta}"
        header, got = rows(*STEEL, "--wave", "bending", "--section", "round", "--diameter",
                           "2.5" if unit == "cm" else "1", "--length-unit", unit,
                           "--loss-factor", str(eta), "--sweep", "10:10000:4")
        if header != HEADERS["bending"] or len(got) != 4:
            fail(f"{case}: header {header}, {len(got)} rows")
            continue
        d = (2.5 if unit == "cm" else 1) * per
        mass, rigidity = RHO * math.pi * d * d / 4, E * math.pi * d ** 4 / 64
        for row in got:
            f = float(row["frequency_hz"])
            w = 2 * math.pi * f
            k = (w * w * mass / (rigidity * (1 + 1j * eta))) ** 0.25
            near(f"{case} speed", float(row["speed_in_sec"]), w / k.real)
            near(f"{case} speed m", float(row["speed_m_sec"]), w / k.real * kMPerIn)
            near(f"{case} wavelength", float(row["wavelength_in"]), 2 * math.pi / k.real)
            check_impedance(case, row, "center", FORCE, 2 * (1 + 1j) * mass * w / k,
                            FORCE_SI)
            check_impedance(case, row, "edge", FORCE, (1 + 1j) * mass * w / k / 2, FORCE_SI)
            b = rigidity * (1 + 1j * eta)
            check_impedance(case, row, "center_moment", MOMENT, 2 * (1 - 1j) * b * k / w,
                            MOMENT_SI)
            check_impedance(case, row, "edge_moment", MOMENT, (1 - 1j) * b * k / w / 2,
                            MOMENT_SI)
        # Where Euler-Bernoulli holds for a round bar: lambda_B about 9.8 d.
        limit = float(got[0]["valid_below_hz"])
        k = (((2 * math.pi * limit) ** 2) * mass / rigidity) ** 0.25
        if not 9.6 < 2 * math.pi / k / d < 10.0:
            fail(f"{case}: valid below {limit} Hz, lambda_B {2 * math.pi / k / d:.3f} d")

# Finite beams far below their first resonance are masses and springs; without loss
# (given: the default is 0.01), no frequency is safe.
L = 40.0
w_rect = 1.0
h_rect = 0.5
mass = RHO * w_rect * h_rect
ei = E * w_rect * h_rect ** 3 / 12
for ends, drive, want in (
        ("free", "center", lambda w: 1j * w * mass * L),
        ("pinned", "center", lambda w: -1j * 48 * ei / L ** 3 / w),
        ("clamped", "center", lambda w: -1j * 192 * ei / L ** 3 / w),
        ("clamped", "edge", lambda w: -1j * 3 * ei / L ** 3 / w)):
    case = f"a {ends} beam at its {drive}, at 1e-3 Hz"
    header, got = rows(*STEEL, "--wave", "bending", "--section", "rectangle", "--width",
                       "1", "--height", "0.5", "--length", "40", "--ends", ends,
                       "--loss-factor", "0", "--frequency", "0.001")
    if header != HEADERS["bending --length"]:
        fail(f"{case}: header {header}")
        continue
    z = complex(float(got[0][f"{drive}_real_lbf_sec_in"]),
                float(got[0][f"{drive}_imag_lbf_sec_in"]))
    if abs(z / want(2 * math.pi * 0.001) - 1) > 1e-6:
        fail(f"{case}: {z}, the limit {want(2 * math.pi * 0.001)}")
    if got[0]["center_safe_above_hz"] != "" or got[0]["edge_safe_above_hz"] != "":
        fail(f"{case}: safe above without loss: {got[0]['center_safe_above_hz']!r}")

# Torsion of a steel tube: c_T = sqrt(G / rho), Z_M = sqrt(G J rho I_p) at an end and
# twice it in between, G = E / (2 (1 + 0.29)); a typed section in cm^4.
G = E / (2 * (1 + 0.29))
D, T = 2.0, 0.1
IP = math.pi * (D ** 4 - (D - 2 * T) ** 4) / 32
header, got = rows(*STEEL, "--wave", "torsion", "--section", "tube", "--diameter", "2",
                   "--wall", "0.1", "--loss-factor", "0.02", "--frequency", "250")
if header != HEADERS["torsion"]:
    fail(f"torsion: header {header}")
else:
    row = got[0]
    near("torsion speed", float(row["speed_in_sec"]), math.sqrt(G / RHO))
    near("torsion wavelength", float(row["wavelength_m"]), math.sqrt(G / RHO) / 250 * kMPerIn)
    end = cmath.sqrt(G * (1 + 0.02j) * IP * RHO * IP)
    check_impedance("torsion", row, "edge_moment", MOMENT, end, MOMENT_SI)
    check_impedance("torsion", row, "center_moment", MOMENT, 2 * end, MOMENT_SI)
    if row["valid_below_hz"] != "":
        fail(f"torsion: valid below {row['valid_below_hz']}")
# A free shaft far below resonance without loss is its rotary inertia rho I_p L.
per = 0.01 * IN_PER_M
header, got = rows(*STEEL, "--wave", "torsion", "--section", "typed", "--area", "3",
                   "--second-moment", "2", "--torsion-constant", "3", "--polar-moment",
                   "4", "--length-unit", "cm", "--length", "100", "--loss-factor", "0",
                   "--frequency", "0.01")
if header != HEADERS["torsion --length"]:
    fail(f"finite torsion: header {header}")
else:
    z = complex(float(got[0]["center_moment_real_lbf_in_sec"]),
                float(got[0]["center_moment_imag_lbf_in_sec"]))
    want = 1j * 2 * math.pi * 0.01 * RHO * 4 * per ** 4 * 100 * per
    if abs(z / want - 1) > 1e-6:
        fail(f"a free shaft at 0.01 Hz: {z}, its inertia {want}")

# Plates: 8 sqrt(B'' m'') at the center, C_e sqrt(B'' m'') at a free edge, with the
# published C_e: 2.3457 at nu 0.12 (G10), 2.1076 at 0.35 (Magnesium), sqrt(6) at 0;
# without loss, as those are given.
for material, nu, edge, e, rho in (("G10", 0.12, 2.3457, 2.7e6, 0.065),
                                   ("Magnesium", 0.35, 2.1076, 6.53e6, 0.063),
                                   ("Magnesium", 0.0, math.sqrt(6), 6.53e6, 0.063)):
    case = f"plate {material} nu {nu}"
    header, got = rows("--material", material, "--wave", "plate", "--thickness", "0.2",
                       "--poisson", str(nu), "--loss-factor", "0", "--frequency", "500")
    if header != HEADERS["plate"]:
        fail(f"{case}: header {header}")
        continue
    b = e * 0.2 ** 3 / (12 * (1 - nu * nu))
    m = rho * kLbfSec2PerLbmIn * 0.2
    row = got[0]
    check_impedance(case, row, "center", FORCE, complex(8 * math.sqrt(b * m)), FORCE_SI)
    near(f"{case} edge", float(row["edge_real_lbf_sec_in"]), edge * math.sqrt(b * m), 5e-5)
    k = (((2 * math.pi * 500) ** 2) * m / b) ** 0.25
    near(f"{case} wavelength", float(row["wavelength_in"]), 2 * math.pi / k)
    near(f"{case} thin below", float(row["valid_below_hz"]),
         2 * math.pi * math.sqrt(b / m) / 1.2 ** 2)

# The bar's response keeps its columns and appends where it holds and is safe.
out = run(*STEEL, "--area", "2", "--area-unit", "cm^2", "--length", "40",
          "--loss-factor", "0.01", "--frequency", "100", "--format", "csv")
header = out.stdout.splitlines()[0]
if header != ("frequency_hz,center_real_lbf_sec_in,center_imag_lbf_sec_in,"
              "center_magnitude_lbf_sec_in,center_real_n_sec_m,center_imag_n_sec_m,"
              "center_magnitude_n_sec_m,center_phase_deg,edge_real_lbf_sec_in,"
              "edge_imag_lbf_sec_in,edge_magnitude_lbf_sec_in,edge_real_n_sec_m,"
              "edge_imag_n_sec_m,edge_magnitude_n_sec_m,edge_phase_deg,valid_below_hz,"
              "center_safe_above_hz,edge_safe_above_hz"):
    fail(f"the bar's response header: {header}")
row = next(csv.DictReader(io.StringIO(out.stdout)))
c = json.loads(run(*STEEL, "--format", "json").stdout)["speed_in_sec"]
rp = math.sqrt(2 * (0.01 * IN_PER_M) ** 2 / (2 * math.pi))
near("thin bar below", float(row["valid_below_hz"]),
     c * math.sqrt(1 - 0.99 ** 2) / (2 * math.pi * 0.29 * rp))
# Safe once the round trip's decay brings |Z| within 10 %: about eta k L = 3.
edge_safe = float(row["edge_safe_above_hz"])
if not (2.9 < 0.01 * 2 * math.pi * edge_safe * 40 / c < 3.2 and
        float(row["center_safe_above_hz"]) == 2 * edge_safe):
    fail(f"the bar's safe above: {row['center_safe_above_hz']}, {edge_safe}")

# Every missing input and exclusion: one line, exit 2, nothing written.
BEND = "--material Steel --wave bending"
ERRORS = [
    (f"{BEND} --frequency 10", "--wave bending needs --section"),
    (f"{BEND} --section round --diameter 1", "--wave bending needs --frequency, --sweep or --peaks"),
    (f"{BEND} --section round --frequency 10", "--section round needs --diameter"),
    (f"{BEND} --section tube --diameter 1 --frequency 10", "--section tube needs --wall"),
    (f"{BEND} --section rectangle --width 1 --frequency 10",
     "--section rectangle needs --height"),
    (f"{BEND} --section typed --area 1 --frequency 10",
     "--section typed needs --second-moment"),
    (f"{BEND} --section typed --second-moment 1 --frequency 10",
     "--section typed needs --area"),
    (f"{BEND} --section round --diameter 1 --wall 0.1 --frequency 10",
     "--section round takes no --wall"),
    (f"{BEND} --section rectangle --width 1 --height 1 --diameter 1 --frequency 10",
     "--section rectangle takes no --diameter"),
    (f"{BEND} --section round --diameter 1 --thickness 1 --frequency 10",
     "--wave bending takes no --thickness"),
    (f"{BEND} --section round --diameter 1 --torsion-constant 1 --frequency 10",
     "--wave bending takes no --torsion-constant"),
    (f"{BEND} --section round --diameter 1 --ends clamped --frequency 10",
     "--ends needs --length"),
    (f"{BEND} --section round --diameter 1 --length 9 --ends fixed --frequency 10",
     "--ends 'fixed' is none of free, pinned, clamped"),
    (f"{BEND} --section round --diameter 1 --frequency 10 --format text",
     "--wave bending is written as csv or json, not as text"),
    (f"{BEND} --section round --diameter 0 --frequency 10",
     "--diameter '0' must be above 0 and at most 1000000"),
    (f"{BEND} --section tube --diameter 1 --wall 0.5 --frequency 10",
     "--wall '0.5' must be less than half the --diameter"),
    (f"{BEND} --section round --diameter 1 --poisson 0.5 --frequency 10",
     "--poisson '0.5' must be from 0 to below 0.5"),
    (f"{BEND} --section round --diameter 1 --area-unit cm^2 --frequency 10",
     "--wave bending takes no --area-unit"),
    (f"{BEND} --section round --diameter 1 --sweep 1:10:3 --value speed_in_sec",
     "--value takes one --frequency, not a --sweep"),
    (f"{BEND} --section round --diameter 1 --frequency 10 --value speed_ft_sec",
     None),
    ("--material Steel --wave torsion --frequency 10", "--wave torsion needs --section"),
    ("--material Steel --wave torsion --section typed --area 1 --second-moment 1 "
     "--frequency 10", "--section typed needs --torsion-constant for --wave torsion"),
    ("--material Steel --wave torsion --section typed --area 1 --second-moment 1 "
     "--torsion-constant 1 --frequency 10",
     "--section typed needs --polar-moment for --wave torsion"),
    ("--material G10 --wave torsion --section round --diameter 1 --frequency 10",
     "G10 is a laminate: its shear modulus is not E/(2(1+nu)); give --shear-modulus"),
    ("--material 'Graphite Epoxy' --wave torsion --section round --diameter 1 "
     "--frequency 10", "Graphite Epoxy is a laminate: its shear modulus is not "
     "E/(2(1+nu)); give --shear-modulus"),
    ("--modulus 1e7 --density 0.1 --wave torsion --section round --diameter 1 "
     "--frequency 10", "--wave torsion with Other needs --shear-modulus or --poisson"),
    ("--material Steel --wave torsion --section round --diameter 1 --length 9 "
     "--ends pinned --frequency 10", "--ends 'pinned' is none of free, fixed"),
    ("--material Steel --wave plate --frequency 10", "--wave plate needs --thickness"),
    ("--material Steel --wave plate --thickness 1", "--wave plate needs --frequency or --sweep"),
    ("--material Steel --wave plate --thickness 1 --length 3 --frequency 10",
     "--wave plate takes no --length"),
    ("--material Steel --wave plate --thickness 1 --section round --frequency 10",
     "--wave plate takes no --section"),
    ("--material Steel --wave plate --thickness 1 --shear-modulus 1 --frequency 10",
     "--wave plate takes no --shear-modulus"),
    ("--modulus 1e7 --density 0.1 --wave plate --thickness 1 --frequency 10",
     "--wave plate with Other needs --poisson"),
    ("--material Steel --wave shear --frequency 10",
     "--wave 'shear' is none of longitudinal, bending, torsion, plate"),
    ("--material Steel --wave bending --section hexagon --frequency 10",
     "--section 'hexagon' is none of round, tube, rectangle, typed"),
    ("--material Steel --area 1 --section round --length 9 --frequency 10",
     "--wave longitudinal takes no --section"),
    ("--material Steel --area 1 --thickness 1", "--wave longitudinal takes no --thickness"),
    ("--material Steel --area 1 --poisson 0.3", "--poisson needs --frequency or --sweep or --peaks"),
    ("--table - --wave plate", "--table computes the bars of the table, not a wave"),
    ("--material Steel --wave plate --wave plate", "--wave is given twice"),
]
for args, said in ERRORS:
    words = [w.strip("'") for w in args.replace("'Graphite Epoxy'", "Graphite_Epoxy").split()]
    words = [w.replace("_", " ") if w == "Graphite_Epoxy" else w for w in words]
    out = run(*words)
    if said is None:  # a column the wave has not: the message lists the wave's
        said = "--value 'speed_ft_sec' is none of " + ", ".join(HEADERS["bending"])
    if out.returncode != 2 or out.stdout or out.stderr != f"quenlix-calc: {said}\n":
        fail(f"{args}: exit {out.returncode}, said {out.stderr!r}")

# --value prints a moment column's number as the CSV has it; JSON parses to the same.
args = [*STEEL, "--wave", "bending", "--section", "tube", "--diameter", "3", "--wall",
        "0.2", "--length", "50", "--ends", "pinned", "--loss-factor", "0.01",
        "--frequency", "321"]
_, got = rows(*args)
value = run(*args, "--value", "edge_moment_imag_n_m_sec")
if value.returncode != 0 or value.stdout != got[0]["edge_moment_imag_n_m_sec"] + "\n":
    fail(f"--value edge_moment_imag_n_m_sec: {value.stdout!r}, CSV {got[0]}")
one = json.loads(run(*args, "--format", "json").stdout)
if list(one) != HEADERS["bending --length"] or any(
        float(got[0][k]) != one[k] for k in one):
    fail(f"JSON of one frequency: {one}")


def strict_json(text):
    def refuse(name):
        raise ValueError(name)
    try:
        return json.loads(text, parse_constant=refuse)
    except ValueError as error:
        fail(f"not JSON ({error}): {text[:200]!r}")
        return []


# Finite beams over the whole range of frequency, with loss: every number finite or
# blank, said; the forces of a free beam finite in every row.
for ends in ("free", "pinned", "clamped"):
    for section in (["round", "--diameter", "1"], ["rectangle", "--width", "2", "--height",
                                                   "0.1"]):
        case = f"{ends} {section[0]} 1e-320 to 1e9 Hz"
        out = run(*STEEL, "--wave", "bending", "--section", *section, "--length", "100",
                  "--ends", ends, "--loss-factor", "0.01", "--sweep", "1e-320:1e9:400",
                  "--format", "json")
        swept = strict_json(out.stdout)
        if out.returncode not in (0, 5) or len(swept) != 400:
            fail(f"{case}: exit {out.returncode}, {len(swept)} rows, {out.stderr!r}")
            continue
        for row in swept:
            for key in WAVE + MOMENTS + ["valid_below_hz"] + SAFE:
                if row[key] is None or not math.isfinite(row[key]):
                    fail(f"{case}: {key} at {row['frequency_hz']} Hz is {row[key]}")
                    break
        blank = [r for r in swept if any(r[key] is None for key in FORCES)]
        if (out.returncode == 5) != bool(blank) or (blank and not out.stderr.startswith(
                f"quenlix-calc: {len(blank)} rows hold a value beyond the range")):
            fail(f"{case}: exit {out.returncode}, {len(blank)} blank, {out.stderr!r}")
        # A free beam is a mass at any low frequency: its forces are never beyond range.
        if ends == "free" and blank:
            fail(f"{case}: a free beam's force left blank at {blank[0]['frequency_hz']} Hz")

finish("quenlix-calc --wave: headers, numbers, limits and messages as they should be")
