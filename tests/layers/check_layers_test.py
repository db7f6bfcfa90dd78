#!/usr/bin/env python3
"""The layer checker on small trees of its own: what it must refuse and let pass."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).with_name("check_layers.py")
RULE = {
    "layers": {
        "calc": {"uses": [], "qt": "none"},
        "calc/globals": {"uses": ["calc"], "qt": "none"},
        "cli": {"uses": ["calc"], "qt": "none"},
        "platform/qt": {"uses": [], "qt": "cpp and h"},
        "ui": {"uses": ["calc", "calc/globals"], "qt": "none"},
    },
    "free": ["tests"],
}


def check(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        (root / "rule.json").write_text(json.dumps(RULE), encoding="utf-8")
        done = subprocess.run([sys.executable, CHECKER, root, root / "rule.json"],
                              capture_output=True, text=True, timeout=20)
        return done.returncode, done.stdout


class LayerCheck(unittest.TestCase):
    def test_a_folder_the_rule_does_not_name_fails(self):
        code, out = check({"bending/beam.cpp": '#include "platform/qt/control_kinds.h"\n',
                           "platform/qt/control_kinds.h": ""})
        self.assertEqual(code, 1)
        self.assertIn("bending is in no layer", out)

    def test_the_shell_may_not_include_the_dialogs_globals(self):
        code, out = check({"cli/main.cpp": '#include "calc/globals/variables.h"\n',
                           "calc/globals/variables.h": ""})
        self.assertEqual(code, 1)
        self.assertIn('cli/main.cpp:1: cli may not include "calc/globals/variables.h"', out)

    def test_qt_only_where_the_rule_lets_it(self):
        code, out = check({"calc/a.cpp": "#include <QString>\n",
                           "platform/qt/b.cpp": "#include <QWidget>\n#include <vector>\n"})
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines(), ["calc/a.cpp:1: calc may not include <QString>"])

    def test_allowed_includes_free_folders_and_build_trees_pass(self):
        code, out = check({"ui/d.cpp": '#include "calc/globals/variables.h"\n#include "d.h"\n',
                           "ui/d.h": '#include "calc/x.h"\n',
                           "calc/x.h": "", "calc/globals/variables.h": "",
                           "tests/t.cpp": '#include "platform/qt/any.h"\n',
                           "build/CMakeCache.txt": "",
                           "build/gen/moc.cpp": "#include <QObject>\n"})
        self.assertEqual((code, out), (0, "layers: every include follows the layer rule\n"))


if __name__ == "__main__":
    unittest.main()
