#!/usr/bin/env python3
"""Mutation check of the trigger step: applies one-line mutations to the physics sources one at a
time, builds the engine tests and runs the physics and trigger tests; every mutation must make a
test fail. Prints a table; exits 1 if a mutation survives. The sources are restored after each
mutation (and on any error or interrupt).

    python3 scripts/physics-mutations.py            # release build of the tests (playtest preset)
    python3 scripts/physics-mutations.py --preset test
"""
import argparse
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FILTER = "TriggerOracle.*:Triggers.*:SlidingPlatforms.*:Physics*"

# (file, what the line holds, what the mutation makes of it, what it breaks)
MUTATIONS = [
    ("engine/physics/NearPairs.cpp",
     "s.max.z <= mx.z;",
     "s.max.z <= mx.z + 0.5f;",
     "reach kept though the box left it (margin widened)"),
    ("engine/physics/NearPairs.cpp",
     "p.reachMin = p.shape.min - Vector3{Margin, Margin, Margin};",
     "p.reachMin = p.shape.min + Vector3{Margin, Margin, Margin};",
     "reach that does not hold the box"),
    ("engine/physics/NearPairs.cpp",
     "            p.reachMax[k] += lead;",
     "            p.reachMax[k] -= lead;",
     "lead taken off the way it goes"),
    ("engine/physics/NearPairs.cpp",
     "if (o == &c || !e.BoxOverlaps(p.reachMin, p.reachMax) || o->proxy.nearStamp == now) return;",
     "if (o == &c || e.BoxOverlaps(p.reachMin, p.reachMax) || o->proxy.nearStamp == now) return;",
     "near test flipped"),
    ("engine/physics/NearPairs.cpp",
     "if (std::find(p.near.begin(), p.near.end(), o) == p.near.end()) o->proxy.near.push_back(&c);",
     "if (std::find(p.near.begin(), p.near.end(), o) == p.near.end()) {}",
     "newly near not listed on the other side"),
    ("engine/physics/NearPairs.cpp",
     "    if (p.inGrid && Inside(p.shape, p.reachMin, p.reachMax)) {",
     "    if (p.inGrid && (Inside(p.shape, p.reachMin, p.reachMax) || true)) {",
     "re-placing skipped"),
    ("engine/physics/ContactLedger.cpp",
     "if (!p.shape.Overlaps(q.shape)) continue;",
     "if (!q.shape.valid) continue;",
     "overlap test dropped"),
    ("engine/physics/ContactLedger.cpp",
     "    if (!a.trigger && !b.trigger) return false;  // no dynamics, so only triggers report",
     "    if (!a.trigger || !b.trigger) return false;  // no dynamics, so only triggers report",
     "trigger rule flipped"),
    ("engine/physics/ContactLedger.cpp",
     "            if (e->proxy.pairStamp == stamp || e->proxy.pairPass == pass) {",
     "            if (e->proxy.pairStamp != stamp || e->proxy.pairPass == pass) {",
     "kept contact test flipped"),
    ("engine/physics/ContactLedger.cpp",
     "            if (e->proxy.pairStamp == stamp || e->proxy.pairPass == pass) {",
     "            if (e->proxy.pairStamp == stamp || e->proxy.pairPass != 0) {",
     "contact kept with a collider not paired in this pass"),
    ("engine/physics/ContactLedger.cpp",
     "                if (q.pairPass == pass) continue;",
     "                if (q.pairPass != 0) continue;",
     "near collider skipped though not paired in this pass"),
    ("engine/physics/ContactLedger.cpp",
     "            Record(false, c, e);",
     "            (void)e;",
     "exit skipped"),
    ("engine/physics/PhysicsWorld.cpp",
     "if (SameShape(p.shape, shape) && p.layer == layer && p.trigger == trigger && p.measured) return;",
     "if (SameShape(p.shape, shape) && p.layer == layer && p.measured) return;",
     "trigger flag change not re-measured"),
    ("engine/physics/PhysicsWorld.cpp",
     "    return a.valid == b.valid && a.sphere == b.sphere && a.min == b.min && a.max == b.max && a.center == b.center &&",
     "    return a.valid == b.valid && a.sphere == b.sphere && a.center == b.center &&",
     "unchanged-shape test loosened"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (parentSerial != 0 && cache.parentSerial == parentSerial && cache.axesVersion == t.axesVersion) {",
     "    if (parentSerial != 0 && cache.parentSerial == parentSerial) {",
     "cached axes kept through a turn or scale"),
    ("engine/physics/PhysicsWorld.cpp",
     "        if (cache.positionVersion != t.positionVersion) {",
     "        if (cache.positionVersion == ~0u) {",
     "cached offset kept through a local move (re-measure skipped)"),
    ("engine/physics/PhysicsWorld.cpp",
     "            if (c->proxy.partsSerial != serial) {",
     "            if (c->proxy.partsSerial == 0) {",
     "collider parts kept through a turn"),
    ("engine/physics/PhysicsWorld.cpp",
     "    p.partsSerial = 0;  // its size or centre may have changed while it was off",
     "",
     "parts kept through a resize while off"),
    ("engine/physics/PhysicsWorld.cpp",
     "    p.measured = false;  // out of the grid: measured afresh when it comes back",
     "",
     "switched back on without a fresh measure"),
    ("engine/physics/PhysicsWorld.cpp",
     "            if (child->physics().subtreeColliders > 0) {",
     "            if (child->physics().subtreeColliders > 1) {",
     "single-collider branches left out of the walk"),
    ("engine/physics/PhysicsWorld.cpp",
     "        for (Collider* c : all) MarkForStep(*c);",
     "        (void)all;",
     "layer matrix change not re-paired"),
    ("engine/physics/BroadPhase.cpp",
     "            mn.z < z0 + CellSize && mx.z >= z1 && mx.z < z1 + CellSize && p.gridLayer == c.gameObject().layer() &&",
     "            mn.z < z0 + CellSize && mx.z >= z1 && mx.z < z1 + 2 * CellSize && p.gridLayer == c.gameObject().layer() &&",
     "grid cells kept though the reach left them"),
    ("engine/physics/BroadPhase.cpp",
     "    maxX = nx1;",
     "",
     "occupied region not grown to a new collider"),
]


def run(cmd, log):
    with open(log, "a") as out:
        return subprocess.call(cmd, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preset", default="playtest")
    args = parser.parse_args()
    build_dir = os.path.join(ROOT, "build", args.preset)
    log = os.path.join(build_dir, "physics-mutations.log")
    binary = os.path.join(build_dir, "tests_engine")
    os.makedirs(build_dir, exist_ok=True)
    open(log, "w").close()
    if run(["cmake", "--preset", args.preset], log) != 0:
        sys.exit("configure failed, see " + log)
    build = ["cmake", "--build", "--preset", args.preset, "--target", "tests_engine"]
    test = [binary, "--gtest_filter=" + FILTER, "--gtest_brief=1"]
    if run(build, log) != 0 or run(test, log) != 0:
        sys.exit("the unmutated tests do not pass, see " + log)
    rows = []
    for path, line, mutant, what in MUTATIONS:
        full = os.path.join(ROOT, path)
        with open(full) as f:
            original = f.read()
        if original.count(line) != 1:
            rows.append((path, what, "NOT FOUND"))
            continue
        try:
            with open(full, "w") as f:
                f.write(original.replace(line, mutant))
            if run(build, log) != 0:
                verdict = "caught (build)"
            else:
                verdict = "caught" if run(test, log) != 0 else "SURVIVED"
        finally:
            with open(full, "w") as f:
                f.write(original)
        rows.append((path, what, verdict))
        print(f"{verdict:15} {path}: {what}", flush=True)
    run(build, log)  # leave the build as the sources are
    width = max(len(r[0]) + len(r[1]) for r in rows) + 3
    print("\n| file: mutation".ljust(width + 2) + " | verdict")
    print("|" + "-" * (width + 1) + "|---------------")
    for path, what, verdict in rows:
        print(f"| {path}: {what}".ljust(width + 2) + f" | {verdict}")
    bad = [r for r in rows if r[2] in ("SURVIVED", "NOT FOUND")]
    print(f"\n{len(rows) - len(bad)} of {len(rows)} mutations caught")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
