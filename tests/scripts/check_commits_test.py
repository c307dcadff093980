#!/usr/bin/env python3
"""Runs scripts/check-commits.sh on a small repository written for each case."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class CheckCommitsTest(unittest.TestCase):
    def setUp(self):
        self.repo = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.repo)
        self.git("init", "-q", "-b", "main")
        self.git("config", "user.email", "dev@example.invalid")
        self.git("config", "user.name", "dev")
        os.makedirs(os.path.join(self.repo, "scripts"))
        shutil.copy(os.path.join(ROOT, "scripts", "check-commits.sh"), os.path.join(self.repo, "scripts"))
        # History on main is not looked at, however it reads.
        self.commit("x" * 90, "")
        self.git("checkout", "-q", "-b", "topic")

    def git(self, *args):
        return subprocess.run(["git", "-C", self.repo, *args], check=True, capture_output=True, text=True).stdout

    def commit(self, subject, body):
        # A file per commit, so branches merge without a conflict.
        self.count = getattr(self, "count", 0) + 1
        with open(os.path.join(self.repo, "file%d.txt" % self.count), "w", encoding="utf-8") as f:
            f.write(subject + "\n")
        self.git("add", "-A")
        self.git("commit", "-q", "-m", subject, *(["-m", body] if body else []))
        return self.git("rev-parse", "--short", "HEAD").strip()

    def check(self):
        return subprocess.run([os.path.join(self.repo, "scripts", "check-commits.sh")], capture_output=True, text=True)

    def test_subjects_of_at_most_72_with_a_body_pass(self):
        self.commit("y" * 72, "Why it changed.")
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_broken_habit_is_named(self):
        long_subject = self.commit("z" * 73, "Why.")
        no_body = self.commit("Short subject", "")
        self.git("checkout", "-q", "-b", "side", "main")
        self.commit("On the side", "Why.")
        self.git("checkout", "-q", "topic")
        self.git("merge", "-q", "--no-ff", "side", "-m", "Merge branch 'side'")
        merge = self.git("rev-parse", "--short", "HEAD").strip()
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn(long_subject + " has a subject of 73 characters", result.stdout)
        self.assertIn(no_body + " has no body", result.stdout)
        self.assertIn(merge + " is a merge", result.stdout)


if __name__ == "__main__":
    sys.exit(unittest.main())
