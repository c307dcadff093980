#!/usr/bin/env python3
"""Runs scripts/check-includes.py on small trees written for each case."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes.py")

ORDER = "# bottom first\nengine\nsrc/low\nsrc/high\napp\n"

# A tree that keeps the order: each module includes itself and those below it.
GOOD = {
    "engine/core/Thing.h": "#pragma once\n#include <vector>\n",
    "engine/core/Thing.cpp": '#include "engine/core/Thing.h"\n',
    "src/low/Low.h": '#pragma once\n#include "engine/core/Thing.h"\n',
    "src/low/Low.cpp": '#include "src/low/Low.h"\n#include "Low.h"\n',
    "src/high/High.h": '#pragma once\n#include "src/low/Low.h"\n',
    "app/main.cpp": '#include "src/high/High.h"\n#include "engine/core/Thing.h"\n',
    # Tests stand outside the order and may include anything.
    "tests/low/LowTest.cpp": '#include "app/main.cpp"\n',
}


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run(files, order=ORDER):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
        order_path = os.path.join(root, "order.txt")
        with open(order_path, "w", encoding="utf-8") as f:
            f.write(order)
        done = subprocess.run([sys.executable, SCRIPT, "--root", root, "--order", order_path],
                              capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout + done.stderr


class CheckIncludes(unittest.TestCase):
    def test_a_tree_in_order_passes(self):
        code, out = run(GOOD)
        self.assertEqual(code, 0, out)

    def test_an_upward_include_fails_naming_the_file_line_and_include(self):
        cases = [
            ("root-relative", "src/low/Low.cpp", '#include "src/low/Low.h"\n#include "src/high/High.h"\n',
             'src/low/Low.cpp:2: includes "src/high/High.h"', "src/high"),
            ("beside the file", "src/low/Up.cpp", '#include "../high/High.h"\n',
             'src/low/Up.cpp:1: includes "../high/High.h"', "src/high"),
            ("engine reaching the app", "engine/core/Thing.cpp", '  #  include "app/main.cpp"\n',
             'engine/core/Thing.cpp:1: includes "app/main.cpp"', "app"),
        ]
        for name, path, text, where, target in cases:
            with self.subTest(name):
                code, out = run({**GOOD, path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(where, out)
                self.assertIn(f"may not include {target}", out)

    def test_every_upward_include_is_named_not_only_the_first(self):
        code, out = run({**GOOD, "src/low/A.h": '#include "src/high/High.h"\n',
                         "src/low/B.h": '#include "app/main.cpp"\n'})
        self.assertEqual(code, 1, out)
        self.assertIn("src/low/A.h:1", out)
        self.assertIn("src/low/B.h:1", out)

    def test_a_module_missing_from_the_order_fails(self):
        code, out = run({**GOOD, "src/stray/Stray.h": "#pragma once\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("src/stray: this module is not in the module order", out)

    def test_a_broken_order_file_is_reported(self):
        for name, order in [("empty", "# nothing\n"), ("twice", "engine\nsrc/low\nengine\n")]:
            with self.subTest(name):
                code, out = run(GOOD, order)
                self.assertEqual(code, 2, out)
                self.assertIn("check-includes:", out)


if __name__ == "__main__":
    unittest.main()
