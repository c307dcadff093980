#!/usr/bin/env python3
"""The scene builders wire what templates made through the handles the templates hand back, never
by searching a template's tree: a renamed child must fail to compile, not quietly go unwired."""
import os
import re
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENES = os.path.join(ROOT, "app", "scenes")

# Looking children up by name, or walking a tree to find one.
SEARCHES = [
    (re.compile(r"\bname\(\)\s*[!=]="), "compares an object's name"),
    # Templates are looked up by name, as content names them; objects are not.
    (re.compile(r"(?<!Templates::)\bFind(Child)?\s*\(\s*\""), "finds an object by name"),
    (re.compile(r"\bGameObject::Find\b"), "finds an object by name"),
    (re.compile(r"\bGetComponents?InChildren\s*<"), "searches a tree for a component"),
    (re.compile(r"\bChildren\s*\(\s*\)"), "walks a tree's children"),
    (re.compile(r"\bGetChild\s*\("), "picks a child by its place"),
]


def searches(text):
    """(line number, what) for each search of a tree, comments left out."""
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//", 1)[0]
        for pattern, what in SEARCHES:
            if pattern.search(code):
                found.append((number, what))
    return found


class SceneWiringTest(unittest.TestCase):
    def test_the_scene_builders_search_no_tree(self):
        files = sorted(f for f in os.listdir(SCENES) if f.endswith((".cpp", ".h")))
        self.assertTrue(files)
        for name in files:
            with open(os.path.join(SCENES, name), encoding="utf-8") as f:
                found = searches(f.read())
            with self.subTest(file=name):
                self.assertEqual([], found, "app/scenes/%s: %s" % (
                    name, ", ".join("line %d %s" % hit for hit in found)))

    def test_each_kind_of_search_is_caught(self):
        cases = [
            ('if (child->gameObject().name() == "Back") back = child;', "compares an object's name"),
            ('if (b->gameObject().name() != "GiveUp") continue;', "compares an object's name"),
            ('auto* t = root->transform().Find("Caption");', "finds an object by name"),
            ("GameObject* g = GameObject::Find(name);", "finds an object by name"),
            ("auto* hearts = hud->GetComponentInChildren<HeartCounter>(true);", "searches a tree for a component"),
            ("for (auto* b : root->GetComponentsInChildren<Button>()) {}", "searches a tree for a component"),
            ("for (engine::Transform* child : hud->transform().Children()) {}", "walks a tree's children"),
            ("auto* first = rack->transform().GetChild(0);", "picks a child by its place"),
        ]
        for line, what in cases:
            with self.subTest(line=line):
                self.assertEqual([(1, what)], searches(line))
        wired = ('lives->livesWarning = hud.livesWarning;  // not name() == "x"\n'
                 'auto* c = go->GetComponent<Canvas>();\nconst Template* hint = Templates::Find("RackHint");\n')
        self.assertEqual([], searches(wired))


if __name__ == "__main__":
    sys.exit(unittest.main())
