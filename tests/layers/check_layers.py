#!/usr/bin/env python3
"""Holds every #include of the program's folders against the layer rule that
cmake/layer_rule.cmake states (the build writes it as layer_rule.json): a folder may
include from the folders it uses and its own, Qt only where the rule lets it, and
every folder with sources must be named by the rule or be one of its free folders.
Prints each include or folder that breaks the rule and exits 1 if there is any.

Usage: check_layers.py SOURCE_ROOT LAYER_RULE_JSON"""
import json
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".cpp", ".xpm"}


class Rule:
    def __init__(self, data):
        self.layers = data["layers"]
        self.free = set(data["free"])

    def layer_of(self, folder):
        """The layer a folder's files belong to: the folder's own or the nearest
        named folder above it; None for a free folder, "" for an unknown one."""
        while folder not in self.layers and "/" in folder:
            folder = folder.rsplit("/", 1)[0]
        if folder in self.layers:
            return folder
        return None if folder in self.free else ""

    def allows(self, layer, path, quote, target):
        entry = self.layers[layer]
        if quote == "<":
            qt = entry["qt"]
            qt_here = qt == "cpp and h" or (qt == "cpp" and path.suffix == ".cpp")
            qt_here = qt_here and path.as_posix() not in entry.get("qt_free_headers", [])
            return is_standard(target) or (qt_here and is_qt(target))
        folder = target.rsplit("/", 1)[0]
        return (folder == layer or folder in entry["uses"]
                or target in entry.get("headers", []))


def is_standard(header):
    # C++ standard headers have no folder and no suffix: <vector>, <cstdio>.
    return "/" not in header and "." not in header and not header.startswith("Q")


def is_qt(header):
    return header.startswith("Q") or header.startswith("Qt")


def included(root, path, header):
    """The header as a path from the root: from the root, or next to the file."""
    if (root / header).exists():
        return header
    beside = path.parent / header
    return beside.resolve().relative_to(root).as_posix() if beside.exists() else header


def sources(root):
    """The program's source files, outside build trees and hidden folders."""
    builds = {p.parent for p in root.rglob("CMakeCache.txt")}
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if path.suffix not in SOURCE_SUFFIXES or len(relative.parts) < 2:
            continue
        if any(part.startswith(".") for part in relative.parts):
            continue
        if any(build in path.parents for build in builds):
            continue
        yield relative


def breaches(root, rule):
    for relative in sources(root):
        layer = rule.layer_of(relative.parent.as_posix())
        if layer == "":
            yield f"{relative}: {relative.parent} is in no layer of cmake/layer_rule.cmake"
            continue
        if layer is None:
            continue
        lines = (root / relative).read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            target = header if quote == "<" else included(root, root / relative, header)
            if not rule.allows(layer, relative, quote, target):
                shown = f'"{header}"' if quote == '"' else f"<{header}>"
                yield f"{relative}:{number}: {layer} may not include {shown}"


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    rule = Rule(json.loads(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8")))
    found = list(breaches(root, rule))
    for breach in found:
        print(breach)
    if not found:
        print("layers: every include follows the layer rule")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
