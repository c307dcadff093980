#!/usr/bin/env python3
"""Runs scripts/check-format.sh on a small repository written for each case."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
STYLE = os.path.join(ROOT, ".clang-format")

NEAT = "int Twice(int x) { return 2 * x; }\n"
UNTIDY = "int  Twice( int x ){\nreturn 2*x;}\n"


def git(repo, *args):
    subprocess.run(["git", "-C", repo, *args], check=True, capture_output=True, text=True)


def write(repo, path, text):
    full = os.path.join(repo, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


@unittest.skipUnless(shutil.which("clang-format"), "clang-format is not installed")
class CheckFormatTest(unittest.TestCase):
    def setUp(self):
        self.repo = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.repo)
        git(self.repo, "init", "-q")
        git(self.repo, "config", "user.email", "dev@example.invalid")
        git(self.repo, "config", "user.name", "dev")
        os.makedirs(os.path.join(self.repo, "scripts"))
        shutil.copy(os.path.join(ROOT, "scripts", "check-format.sh"), os.path.join(self.repo, "scripts"))
        shutil.copy(STYLE, os.path.join(self.repo, ".clang-format"))
        # Code older than the base may be laid out any way.
        write(self.repo, "src/Old.cpp", UNTIDY)
        write(self.repo, "src/Gone.cpp", NEAT)
        git(self.repo, "add", "-A")
        git(self.repo, "commit", "-q", "-m", "base")
        base = subprocess.run(["git", "-C", self.repo, "rev-parse", "HEAD"], check=True, capture_output=True,
                              text=True).stdout.strip()
        write(self.repo, "scripts/format-base.txt", "# the base\n" + base + "\n")

    def run_check(self, *args):
        return subprocess.run([os.path.join(self.repo, "scripts", "check-format.sh"), *args], capture_output=True,
                              text=True)

    def commit(self, files):
        for path, text in files.items():
            write(self.repo, path, text)
        git(self.repo, "add", "-A")
        git(self.repo, "commit", "-q", "-m", "change")

    def test_only_changed_files_are_held_to_the_layout(self):
        # A neat new file, a deleted one and a changed note pass; the untidy old file is not looked at.
        os.remove(os.path.join(self.repo, "src/Gone.cpp"))
        self.commit({"src/New.cpp": NEAT, "src/name with space.h": "#pragma once\n" + NEAT, "notes.md": "x  y\n"})
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("the 2 C++ files changed", result.stdout)

    def test_a_changed_untidy_file_is_named(self):
        self.commit({"src/New.cpp": NEAT, "src/Bad.h": UNTIDY})
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/Bad.h is not formatted", result.stdout)
        self.assertNotIn("src/New.cpp", result.stdout)
        self.assertIn("1 of 2 changed C++ files", result.stdout)

    def test_an_unknown_base_is_an_error_not_a_pass(self):
        result = self.run_check("no-such-commit")
        self.assertEqual(result.returncode, 2)
        self.assertIn("not a commit", result.stderr)


if __name__ == "__main__":
    sys.exit(unittest.main())
