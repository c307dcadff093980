#!/usr/bin/env python3
"""Fails when a source file includes a module that stands above its own in the module order.

The order is one list of folders, bottom first (scripts/module-order.txt). Every .h and .cpp
below a folder of the order belongs to the nearest listed folder; a quoted include is read
relative to the including file, then to the repository root. An include of a module that comes
later in the list is named with its file and line. Each folder directly below src/ must be in
the list, so a new module cannot slip past the check. Tests, benchmarks and anything outside
the listed folders may include anything.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


def read_order(path):
    order = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder = line.strip("/")
            if folder in order:
                raise ValueError(f"{path}:{number}: {folder} is listed twice")
            order.append(folder)
    if not order:
        raise ValueError(f"{path}: the module order is empty")
    return order


def module_of(relpath, order):
    """The listed folder that holds relpath (the deepest one), or None."""
    best = None
    for folder in order:
        if relpath == folder or relpath.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def resolve(root, including_dir, target):
    """The included file as a path relative to root (it need not exist)."""
    beside = os.path.normpath(os.path.join(including_dir, target))
    if os.path.exists(os.path.join(root, beside)):
        return beside.replace(os.sep, "/")
    return os.path.normpath(target).replace(os.sep, "/")


def check(root, order):
    problems = []
    rank = {folder: i for i, folder in enumerate(order)}
    src = os.path.join(root, "src")
    if os.path.isdir(src):
        for name in sorted(os.listdir(src)):
            if os.path.isdir(os.path.join(src, name)) and module_of("src/" + name, order) is None:
                problems.append(f"src/{name}: this module is not in the module order")
    for folder in order:
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for filename in sorted(filenames):
                if not filename.endswith(SOURCE_ENDINGS):
                    continue
                relfile = os.path.relpath(os.path.join(dirpath, filename), root).replace(os.sep, "/")
                own = module_of(relfile, order)
                if own != folder:
                    continue  # a deeper listed folder checks it
                with open(os.path.join(root, relfile), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = resolve(root, os.path.dirname(relfile), m.group(1))
                        other = module_of(target, order)
                        if other is None or rank[other] <= rank[own]:
                            continue
                        problems.append(f'{relfile}:{number}: includes "{m.group(1)}": {own} may not include '
                                        f"{other}, which stands above it in the module order")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the repository root (default: the folder above this script)")
    parser.add_argument("--order", help="the module order file (default: ROOT/scripts/module-order.txt)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    order_path = args.order or os.path.join(root, "scripts", "module-order.txt")
    try:
        order = read_order(order_path)
    except (OSError, ValueError) as error:
        print(f"check-includes: {error}", file=sys.stderr)
        return 2
    problems = check(root, order)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-includes: {len(problems)} include(s) against the module order", file=sys.stderr)
        return 1
    print(f"check-includes: every include follows the module order ({len(order)} modules)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
