#!/usr/bin/env python3
"""Checks every #include of the four libraries against the allowed arrows:
ui -> calc, platform, res; res -> platform; platform -> Qt; calc -> std.
Prints each include that breaks them and exits 1 if there is any."""
import pathlib
import re
import sys

# The folders a layer may include from, itself first; whether it may include Qt.
ALLOWED = {
    "calc": ({"calc"}, False),
    "platform": ({"platform"}, True),
    "res": ({"res", "platform"}, False),
    "ui": ({"ui", "calc", "platform", "res"}, False),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".cpp", ".xpm"}


def is_standard(header):
    # C++ standard headers have no folder and no suffix: <vector>, <cstdio>.
    return "/" not in header and "." not in header and not header.startswith("Q")


def is_qt(header):
    return header.startswith("Q") or header.startswith("Qt")


def breaches(root, layer):
    folders, qt = ALLOWED[layer]
    for path in sorted((root / layer).rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            if quote == '"':
                ok = header.split("/")[0] in folders
            else:
                ok = is_standard(header) or (qt and is_qt(header))
            if not ok:
                shown = f'"{header}"' if quote == '"' else f"<{header}>"
                yield f"{path.relative_to(root)}:{number}: {layer} may not include {shown}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = [b for layer in ALLOWED for b in breaches(root, layer)]
    for breach in found:
        print(breach)
    if not found:
        print("layers: every include follows the allowed arrows")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
