#!/usr/bin/env python3
"""Every file or folder the developer docs name in backticks exists, so a rename that leaves the
docs behind fails here, naming the page, the line and the path."""
import os
import re
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DOCS = ["docs/architecture.md", "CONTRIBUTING.md"]

# A repository path: a folder and a name (`src/rack/Slot.cpp`, `content/audio/`), or a file at the
# top (`README.md`, `.ci/run`). Names with placeholders or globs (`tests/<module>/`) and code
# (`Invoke(name)`, `world.Frames(30)`) are not paths.
PATH = re.compile(r"^\.?[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*/?$")
TOP_FILE = re.compile(r"^[A-Za-z0-9_-]+\.(md|txt|json)$")


def named_paths(text):
    """(line number, path) for each backticked path outside fenced code blocks."""
    found = []
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            continue
        for token in re.findall(r"`([^`\n]+)`", line):
            if PATH.match(token) and ("/" in token or TOP_FILE.match(token)):
                found.append((number, token))
    return found


def missing_paths(root, page):
    with open(os.path.join(root, page), encoding="utf-8") as f:
        text = f.read()
    return [(n, p) for n, p in named_paths(text) if not os.path.exists(os.path.join(root, p.rstrip("/")))]


class DocsPathsTest(unittest.TestCase):
    def test_every_named_path_exists(self):
        for page in DOCS:
            with self.subTest(page=page):
                self.assertTrue(os.path.isfile(os.path.join(ROOT, page)), page + " is missing")
                missing = missing_paths(ROOT, page)
                self.assertEqual([], missing, "%s names paths that do not exist: %s" % (
                    page, ", ".join("line %d: %s" % m for m in missing)))

    def test_the_tour_names_files(self):
        # A page that lost its paths would pass the check above without checking anything.
        with open(os.path.join(ROOT, "docs/architecture.md"), encoding="utf-8") as f:
            paths = {p for _, p in named_paths(f.read())}
        for expected in ["app/frontend/EventInput.cpp", "src/player/PlayerHop.cpp", "src/rack/Match3Manager.cpp",
                         "src/rack/ObjectivesManager.cpp", "engine/physics/PhysicsWorld.cpp"]:
            self.assertIn(expected, paths)

    def test_a_renamed_file_is_reported_with_its_line(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src/low"))
            open(os.path.join(root, "src/low/Kept.cpp"), "w").close()
            with open(os.path.join(root, "page.md"), "w", encoding="utf-8") as f:
                f.write("Kept: `src/low/Kept.cpp` and `src/low/`.\n"
                        "Gone: `src/low/Renamed.cpp`.\n"
                        "```\nsrc/low/InFence.cpp is an example, not a claim\n```\n"
                        "Not paths: `tests/<module>/`, `world.Frames(30)`, `engine::Assets`, `-j8`.\n")
            self.assertEqual([(2, "src/low/Renamed.cpp")], missing_paths(root, "page.md"))


if __name__ == "__main__":
    sys.exit(unittest.main())
