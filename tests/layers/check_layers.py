#!/usr/bin/env python3
"""Checks every #include of the libraries against the allowed arrows:
ui -> calc, platform, platform/app, res and the response window's link; res ->
platform; cli -> calc and the generated version header; platform -> platform/qt,
calc/text; platform/qt -> the platform's schema headers, colour and Qt; platform/app
-> platform, calc/text, Qt; response -> calc, colour, Qt; colour -> Qt;
calc -> calc/text -> std. The platform's own headers include no Qt header, so Qt
stays behind it, and the response window's link includes none either.
Prints each include that breaks them and exits 1 if there is any."""
import pathlib
import re
import sys

# The plain-data headers of the platform that its Qt inside reads as well.
# The response window's link is a face like the platform's: it holds no Qt either.
QT_FREE_HEADERS = {"response/response_link.h"}
SCHEMA = {"platform/dialog_template.h", "platform/menu.h", "platform/system_command.h"}

# For each layer: the folders it may include from (itself first), single headers it
# may include besides, and whether its .cpp and its .h files may include Qt.
ALLOWED = {
    "calc": ({"calc", "calc/text"}, set(), False, False),
    "calc/text": ({"calc/text"}, set(), False, False),
    "cli": ({"cli", "calc", "calc/text"}, {"res/version.h"}, False, False),
    "platform": ({"platform", "platform/qt", "calc/text"}, set(), True, False),
    "platform/qt": ({"platform/qt", "colour"}, SCHEMA, True, True),
    "platform/app": ({"platform/app", "platform", "calc/text"}, set(), True, True),
    "res": ({"res", "res/icons", "platform"}, set(), False, False),
    "ui": ({"ui", "calc", "calc/text", "platform", "platform/app", "res"},
           {"response/response_link.h"}, False, False),
    "response": ({"response", "calc", "calc/text", "colour"}, set(), True, True),
    "colour": ({"colour"}, set(), True, True),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".cpp", ".xpm"}


def is_standard(header):
    # C++ standard headers have no folder and no suffix: <vector>, <cstdio>.
    return "/" not in header and "." not in header and not header.startswith("Q")


def is_qt(header):
    return header.startswith("Q") or header.startswith("Qt")


def layer_of(root, path):
    folder = path.parent.relative_to(root).as_posix()
    while folder not in ALLOWED and "/" in folder:
        folder = folder.rsplit("/", 1)[0]
    return folder if folder in ALLOWED else None


def included(root, path, header):
    """The header as a path from the root: from the root, or next to the file."""
    if (root / header).exists():
        return header
    beside = path.parent / header
    return beside.resolve().relative_to(root).as_posix() if beside.exists() else header


def allowed(root, path, layer, quote, header):
    folders, headers, qt_in_cpp, qt_in_h = ALLOWED[layer]
    if quote == "<":
        qt = qt_in_h if path.suffix == ".h" else qt_in_cpp
        qt = qt and path.relative_to(root).as_posix() not in QT_FREE_HEADERS
        return is_standard(header) or (qt and is_qt(header))
    target = included(root, path, header)
    return target.rsplit("/", 1)[0] in folders or target in headers


def breaches(root):
    for path in sorted(root.rglob("*")):
        layer = layer_of(root, path) if path.suffix in SOURCE_SUFFIXES else None
        if layer is None:
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match and not allowed(root, path, layer, *match.groups()):
                quote, header = match.groups()
                shown = f'"{header}"' if quote == '"' else f"<{header}>"
                yield f"{path.relative_to(root)}:{number}: {layer} may not include {shown}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(breaches(root))
    for breach in found:
        print(breach)
    if not found:
        print("layers: every include follows the allowed arrows")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
