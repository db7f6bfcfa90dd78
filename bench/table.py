#!/usr/bin/python3
"""Writes a table of 1 000 000 bars (every material and unit, typed values and
areas), runs table_bench on it for the throughput and its ratio to the floor, and
runs quenlix-calc on 1 000 and on 1 000 000 rows for their peak resident memory.
Prints one JSON object."""
import itertools
import json
import os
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


def peak_kib(program, table):
    with open(os.devnull, "w") as null:
        process = subprocess.Popen([program, "--table", table], stdout=null)
        _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"quenlix-calc failed on {table}")
    return usage.ru_maxrss


def main():
    bench, program = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        small, large = os.path.join(folder, "small.csv"), os.path.join(folder, "large.csv")
        write_table(small, 1000)
        write_table(large, 1000000)
        result = json.loads(subprocess.run([bench, large], check=True, capture_output=True,
                                           text=True).stdout)
        result["peak_kib_1000_rows"] = peak_kib(program, small)
        result["peak_kib_1000000_rows"] = peak_kib(program, large)
    print(json.dumps(result))


main()
