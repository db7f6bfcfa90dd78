#!/usr/bin/python3
"""Writes a table of 1 000 000 bars (every material and unit, typed values and
areas), runs table_bench on it for the throughput and its ratio to the fair floor
(whose output it holds against quenlix-calc's), and runs quenlix-calc on 1 000 and
on 1 000 000 rows for their peak resident memory, from a small launcher so that only
the program's own is counted (and /bin/true's for scale). Prints one JSON object."""
import itertools
import json
import os
import re
import subprocess
import sys
import tempfile

MATERIALS = ["Aluminum", "Copper", "G10", "Graphite Epoxy", "Magnesium", "Steel",
             "Titanium"]


def rows():
    units = list(itertools.product(["psi", "Pa"], ["lbm/in^3", "kg/m^3"], ["inch^2", "cm^2"]))
    typed = [("1e7", "0.1"), ("3e7", "0.285"), ("6.8912e10", "2767.5"), ("9.99e19", "1e-5")]
    for i in itertools.count():
        modulus_unit, density_unit, area_unit = units[i % len(units)]
        area = f"{(i % 997) * 0.25 + 0.5:g}"
        if i % 3:
            material = MATERIALS[i % len(MATERIALS)]
            yield f"{material},,{modulus_unit},,{density_unit},{area},{area_unit}\n"
        else:
            modulus, density = typed[i % len(typed)]
            yield f"Other,{modulus},{modulus_unit},{density},{density_unit},{area},{area_unit}\n"


def write_table(path, count):
    with open(path, "w") as f:
        f.write("material,modulus,modulus_unit,density,density_unit,area,area_unit\n")
        f.writelines(itertools.islice(rows(), count))


def instructions(bench, side, table, folder):
    out = os.path.join(folder, f"{side}.callgrind")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", bench,
                    side, table, os.devnull], check=True, capture_output=True)
    with open(out) as f:
        return int(re.search(r"^(?:totals|summary): (\d+)", f.read(), re.M).group(1))


def peak_kib(launcher, *command):
    out = subprocess.run([launcher, *command], check=True, capture_output=True, text=True)
    return int(out.stdout)


def main():
    bench, program, launcher = sys.argv[1], sys.argv[2], sys.argv[3]
    with tempfile.TemporaryDirectory() as folder:
        small, large = os.path.join(folder, "small.csv"), os.path.join(folder, "large.csv")
        write_table(small, 1000)
        write_table(large, 1000000)
        result = json.loads(subprocess.run([bench, large, folder], check=True,
                                           capture_output=True, text=True).stdout)
        # The same comparison in instructions, which do not depend on the machine's load.
        medium = os.path.join(folder, "medium.csv")
        write_table(medium, 100000)
        quenlix = instructions(bench, "quenlix", medium, folder)
        floor = instructions(bench, "floor", medium, folder)
        result["instruction_ratio"] = quenlix / floor
        result["quenlix_instructions_per_row"] = quenlix / 100000
        result["floor_instructions_per_row"] = floor / 100000
        result["peak_kib_1000_rows"] = peak_kib(launcher, program, "--table", small)
        result["peak_kib_1000000_rows"] = peak_kib(launcher, program, "--table", large)
        result["peak_kib_true"] = peak_kib(launcher, "/bin/true")
    print(json.dumps(result))


main()
