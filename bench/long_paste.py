#!/usr/bin/python3
"""Instructions of one paste into the area box, by callgrind: 32 767 and 1 000 000
characters, as the program pastes and by Qt's own paste. Prints one JSON object."""
import json
import os
import re
import subprocess
import sys
import tempfile


def instructions(program, way, length):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--instr-atstart=no",
                        f"--callgrind-out-file={out}", program, way, str(length)],
                       check=True, capture_output=True, timeout=600)
        with open(out) as f:
            return int(re.search(r"^totals: (\d+)", f.read(), re.M).group(1))


def main():
    program = sys.argv[1]
    result = {f"{way}_{length}": instructions(program, way, length)
              for way in ("ours", "qt") for length in (32767, 1000000)}
    json.dump(result, sys.stdout)


main()
