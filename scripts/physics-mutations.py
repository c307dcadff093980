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

# (file, what the line holds, what the mutation makes of it, what it breaks[, preset to test it in])
MUTATIONS = [
    # The sweep: rows, the order of their ends and the tests of a pair.
    ("engine/physics/RowSweep.h",
     "    static constexpr std::uint64_t HighTie = 0, LowTie = std::uint64_t{1} << 31;",
     "    static constexpr std::uint64_t LowTie = 0, HighTie = std::uint64_t{1} << 31;",
     "touching boxes taken as overlapping in a row's order"),
    ("engine/physics/RowSweep.h",
     "        return bits ^ flip;",
     "        return bits ^ (flip & 0x80000000u);",
     "ends below zero out of order"),
    ("engine/physics/RowSweep.h",
     "        ends[highAt[s]] = HighEnd(maxZ, s);",
     "        ends[highAt[s]] = HighEnd(minZ < maxZ ? minZ : maxZ, s);",
     "both ends of a box ordered at its low z"),
    ("engine/physics/RowSweep.h",
     "        if ((it.flags & (Listed | Wide | OneRow)) != (Listed | OneRow)) return false;",
     "        if (!(it.flags & Listed)) return false;",
     "a box over several rows moved along z in one of them only"),
    ("engine/physics/RowSweep.cpp",
     "    else if (r0 == r1)\n        it.flags |= OneRow;",
     "    else\n        it.flags |= OneRow;",
     "a box listed in two rows taken as in one"),
    ("engine/physics/RowSweep.cpp",
     "            Place(q, j);",
     "",
     "an end moved by the order keeps its old place"),
    ("engine/physics/RowSweep.cpp",
     "            for (std::size_t i = first; i < row.ends.size(); ++i) Place(row.ends[i], i);",
     "",
     "ends after a gap keep their old places"),
    ("engine/physics/RowSweep.cpp",
     "        MarkRows(s, !onlyZ);\n        Refresh(s);",
     "        MarkRows(s, !onlyZ);",
     "a box's ends not told of a change across its row"),
    ("engine/physics/RowSweep.cpp",
     "        if (it.flags & Sphere) rows[RowSlot(r)].rounded = true;",
     "",
     "a row not told it holds a sphere"),
    ("engine/physics/RowSweep.cpp",
     "        while (j > 0 && v < e[j - 1]) {",
     "        while (j + 1 > i && j > 0 && v < e[j - 1]) {",
     "row ordered by one swap an end"),
    ("engine/physics/RowSweep.cpp",
     "                } else if (items[b].minZ < items[a].maxZ) {",
     "                } else if (items[b].minZ < items[a].maxZ - 0.25f) {",
     "a pair whose boxes barely overlap in z not taken up"),
    ("engine/physics/RowSweep.cpp",
     "                    Release(row, a, b);  // a's high end now before b's low end",
     "",
     "a pair that parts in z kept"),
    ("engine/physics/RowSweep.cpp",
     "            if (a != b && IsLow(v) != IsLow(q)) {",
     "            if (a != b) {",
     "two high ends trading places taken as a pair parting"),
    ("engine/physics/RowSweep.cpp",
     "            std::erase_if(row.ends, [s](End e) { return SlotOf(e) == s; });",
     "",
     "a box gone from a row leaves its ends there"),
    ("engine/physics/RowSweep.cpp",
     "            Forget(row, s, tell);",
     "            Forget(row, s, false && tell);",
     "a box that left a row lets its pairs there go untold"),
    ("engine/physics/RowSweep.cpp",
     "    std::erase_if(ended, involves);",
     "",
     "pairs of a collider switched off after a move across rows told as ended"),
    ("engine/physics/RowSweep.cpp",
     "    const bool onlyZ = sameX && it.minY == shape.min.y && it.maxY == shape.max.y && it.layer == layer &&",
     "    const bool onlyZ = sameX && it.layer == layer &&",
     "a move in y taken as a move along z"),
    ("engine/physics/RowSweep.cpp",
     "                       (it.flags & (Trigger | Sphere)) == rules && object[s] == obj;",
     "                       object[s] == obj;",
     "a trigger flag change taken as a move along z"),
    ("engine/physics/RowSweep.cpp",
     "    for (std::uint32_t s : rounds) Retest(row, list, s);",
     "",
     "a sphere's pairs left to the order of the ends"),
    ("engine/physics/RowSweep.cpp",
     "        if (!IsLow(e) || b == s || !(x.minZ < items[b].maxZ)) continue;",
     "        if (!IsLow(e) || b == s || !(x.minZ + 0.25f < items[b].maxZ)) continue;",
     "a sphere's pair barely overlapping in z not judged again"),
    ("engine/physics/RowSweep.cpp",
     "        if (RoundOverlap(s, b))\n            Hold(row, s, b);\n        else\n            Release(row, s, b);",
     "        if (RoundOverlap(s, b)) Hold(row, s, b);",
     "a sphere's pair kept once it parted within its box"),
    ("engine/physics/RowSweep.cpp",
     "        if (RowSlot(std::max(x.row0, items[b].row0)) != list || !BoxesMeet(s, b)) continue;",
     "        if (RowSlot(std::max(x.row0, items[b].row0)) != list) continue;",
     "a sphere held with a box its rules part it from"),
    ("engine/physics/RowSweep.cpp",
     "        if (here) Afresh(row, list, s);",
     "",
     "a box changed across its row not tested afresh"),
    ("engine/physics/RowSweep.cpp",
     "        for (std::uint64_t k : row.held) ended.push_back(k);",
     "",
     "pairs the layer matrix parted kept"),
    ("engine/physics/RowSweep.cpp",
     "    for (Row& row : rows) row.rebuild = true;",
     "",
     "layer matrix change not re-paired in the rows"),
    ("engine/physics/RowSweep.cpp",
     "    return RowSlot(std::max(items[a].row0, items[b].row0)) == list && Meets(a, b);",
     "    return RowSlot(std::min(items[a].row0, items[b].row0)) == list && Meets(a, b);",
     "pair kept in a row one side is not in"),
    ("engine/physics/RowSweep.cpp",
     "    const int r0 = RowOf(shape.min.x), r1 = RowOf(shape.max.x);",
     "    const int r0 = RowOf(shape.min.x), r1 = r0;",
     "box listed in its first row only"),
    ("engine/physics/RowSweep.cpp",
     "        if ((kept & Wide) ? isWide : (!isWide && r0 == it.row0 && r1 == row1[s])) {",
     "        if ((kept & Wide) ? isWide : (!isWide && r0 == it.row0)) {",
     "rows kept though the box grew into another"),
    ("engine/physics/RowSweep.cpp",
     "            if ((items[b].flags & Listed) && b != a && (!(items[b].flags & Wide) || wideAt[b] > w) && Meets(a, b)) {",
     "            if ((items[b].flags & Listed) && b != a && !(items[b].flags & Wide) && Meets(a, b)) {",
     "wide boxes never meet each other"),
    ("engine/physics/RowSweep.cpp",
     "    if (!shape.valid) {\n        Unlist(s, true);",
     "    if (!shape.valid) {\n        (void)s;",
     "shape that is not a number stays listed"),
    ("engine/physics/RowSweep.cpp",
     "    if (object[a] == object[b]) return false;  // one body: its colliders never touch each other",
     "",
     "one object's colliders paired"),
    ("engine/physics/RowSweep.cpp",
     "    if (!((x.flags | y.flags) & Trigger)) return false;",
     "    if (!((x.flags & y.flags) & Trigger)) return false;",
     "trigger rule flipped"),
    ("engine/physics/RowSweep.cpp",
     "    return ((meets[x.layer] >> y.layer) & 1u) != 0;",
     "    return ((meets[x.layer] >> y.layer) & 1u) != 0 || true;",
     "layer matrix ignored"),
    ("engine/physics/RowSweep.cpp",
     "    return !((items[a].flags | items[b].flags) & Sphere) || RoundOverlap(a, b);",
     "    return true;",
     "spheres met as their boxes"),
    ("engine/physics/RowSweep.cpp",
     "x.minY < y.maxY &&\n          y.minY < x.maxY))",
     "x.minY < y.maxY))",
     "overlap in y tested one way only"),
    ("engine/physics/RowSweep.cpp",
     "    const std::size_t end = items[s].row0 == row1[s] ? highAt[s] : row.ends.size();",
     "    const std::size_t end = items[s].row0 == row1[s] ? highAt[s] / 2 : row.ends.size();",
     "a box tested afresh against only some of what reaches it"),
    ("engine/physics/RowSweep.cpp",
     "    if ((kept & Listed) && sameX) {",
     "    if ((kept & Listed) && (sameX || true)) {",
     "rows kept though the box moved across them"),
    # Which lists are brought up to date.
    ("engine/physics/RowSweep.h",
     "        anyChange = true;\n        dirty[r] = 1;",
     "        anyChange = true;",
     "a row not told of a move along it"),
    ("engine/physics/RowSweep.cpp",
     "        dirty[RowSlot(r)] = 1;\n        if (afresh)",
     "        if (afresh)",
     "a row not told of a change across it"),
    ("engine/physics/RowSweep.cpp",
     "    if (!(it.flags & Listed)) return;\n    MarkRows(s, false);\n    if (it.flags & Wide) {\n        const",
     "    if (!(it.flags & Listed)) return;\n    if (it.flags & Wide) {\n        const",
     "a row not told a member left"),
    ("engine/physics/RowSweep.h",
     "(list == Rows && anyChange && !wide.empty())",
     "(list == Rows && false && !wide.empty())",
     "the wide list kept while the rest moves"),
    # The ledger: pairs of a step against the step before.
    ("engine/physics/ContactLedger.cpp",
     "            return (Low(k) < dropped.size() && dropped[Low(k)]) || (High(k) < dropped.size() && dropped[High(k)]);",
     "            return false && k;",
     "pairs of a collider switched off kept"),
    ("engine/physics/ContactLedger.cpp",
     "            Record(false, sweep.ColliderAt(Low(removed[j])), sweep.ColliderAt(High(removed[j])));",
     "",
     "exit skipped"),
    ("engine/physics/ContactLedger.cpp",
     "    removed.insert(removed.end(), sweep.Ended().begin(), sweep.Ended().end());",
     "",
     "what the rows let go not heard"),
    ("engine/physics/ContactLedger.cpp",
     "        if (!std::equal(now.begin(), now.end(), wideTouching.begin(), wideTouching.end())) {",
     "        if (now.size() != wideTouching.size()) {",
     "a list with as many pairs as before taken as unchanged"),
    ("engine/physics/ContactLedger.cpp",
     "now[first] == before[first]) ++first;",
     "Low(now[first]) == Low(before[first])) ++first;",
     "lists' heads taken as alike on one slot"),
    ("engine/physics/ContactLedger.cpp",
     "std::uint64_t Canonical(std::uint64_t key) { return Low(key) < High(key) ? key : (key << 32 | key >> 32); }",
     "std::uint64_t Canonical(std::uint64_t key) { return key; }",
     "a pair met the other way round taken as another"),
    ("engine/physics/ContactLedger.cpp",
     "        if (table[h] != Empty && table[h] != Matched) removed.push_back(table[h]);",
     "        if (table[h] != Empty) removed.push_back(table[h]);",
     "a pair found again also heard to end"),
    ("engine/physics/ContactLedger.cpp",
     "    std::sort(removed.begin(), removed.end());",
     "",
     "what lists lost not put in order before it cancels what others gained"),
    ("engine/physics/ContactLedger.cpp",
     "        } else {\n            ++i;\n            ++j;",
     "        } else {\n            Record(true, sweep.ColliderAt(Low(added[i])), sweep.ColliderAt(High(added[i])));\n            ++i;\n            ++j;",
     "a pair that changed rows heard as new"),
    # Change tracking: what reaches the step and the grid.
    ("engine/physics/PhysicsWorld.cpp",
     "if (SameShape(s.shape, shape) && s.measured && s.layer == layer && s.trigger == trigger) return;",
     "if (SameShape(s.shape, shape) && s.measured && s.layer == layer) return;",
     "trigger flag change not re-measured"),
    # The slide: a box moved along z alone, and a root placed by its local position.
    ("engine/physics/PhysicsWorld.cpp",
     "    if (!(s.measured && s.layer == layer && s.trigger == trigger && s.shape.valid && !s.shape.sphere)) return false;",
     "    if (!(s.measured && s.layer == layer && s.shape.valid && !s.shape.sphere)) return false;",
     "a trigger flag change taken as a slide"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (!(s.measured && s.layer == layer && s.trigger == trigger && s.shape.valid && !s.shape.sphere)) return false;",
     "    if (!(s.measured && s.trigger == trigger && s.shape.valid && !s.shape.sphere)) return false;",
     "a layer change taken as a slide"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (!(s.shape.min.x == min.x && s.shape.max.x == max.x && s.shape.min.y == min.y && s.shape.max.y == max.y))",
     "    if (!(s.shape.min.x == min.x && s.shape.max.x == max.x))",
     "a move in y taken as a slide"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (!(s.shape.min.x == min.x && s.shape.max.x == max.x && s.shape.min.y == min.y && s.shape.max.y == max.y))",
     "    if (!(s.shape.min.y == min.y && s.shape.max.y == max.y))",
     "a move across lanes taken as a slide"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (!(std::isfinite(min.z) && std::isfinite(max.z))) return false;",
     "",
     "a box gone to infinity along z slid"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (s.shape.min.z == min.z && s.shape.max.z == max.z && s.shape.center == center) return true;",
     "    if (s.shape.center.x == center.x) return true;",
     "a slide taken as no move"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (!sweep.SetZ(slot, min.z, max.z)) sweep.Set(slot, s.shape, layer, trigger, object);",
     "    if (!sweep.SetZ(slot, min.z, max.z) && false) sweep.Set(slot, s.shape, layer, trigger, object);",
     "a box over several rows not moved in the sweep"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (!sweep.SetZ(slot, min.z, max.z)) sweep.Set(slot, s.shape, layer, trigger, object);\n    changed = true;",
     "    if (!sweep.SetZ(slot, min.z, max.z)) sweep.Set(slot, s.shape, layer, trigger, object);",
     "a slide does not wake the step"),
    ("engine/physics/PhysicsWorld.cpp",
     "    s.shape.center = center;\n    MarkGridStale(s, slot);",
     "    s.shape.center = center;",
     "queries see a grid that has not followed a slide"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (cache.axesVersion != root.axesVersion || cache.parentSerial != Pose::RootBuilt) return false;",
     "    if (cache.axesVersion != root.axesVersion) return false;",
     "a child slid as a root, by its local position"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (cache.axesVersion != root.axesVersion || cache.parentSerial != Pose::RootBuilt) return false;",
     "    if (cache.parentSerial != Pose::RootBuilt) return false;",
     "a turned root slid on its old axes"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (!g || g->nodes.count != 1) return false;",
     "    if (!g) return false;",
     "a root's children slid with its origin"),
    ("engine/physics/PhysicsWorld.cpp",
     "    const Vector3 origin = cache.offset = root.localPosition();",
     "    const Vector3 origin = cache.offset;",
     "a slid root keeps its old position"),
    ("engine/physics/PhysicsWorld.cpp",
     "    return a.min == b.min && a.max == b.max && a.center == b.center && a.radius == b.radius && a.sphere == b.sphere &&",
     "    return a.center == b.center && a.radius == b.radius && a.sphere == b.sphere &&",
     "unchanged-shape test loosened"),
    ("engine/physics/PhysicsWorld.cpp",
     "    sweep.Set(slot, s.shape, layer, trigger, object);\n    changed = true;",
     "    sweep.Set(slot, s.shape, layer, trigger, object);",
     "a move alone does not wake the step"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (cache.axesVersion == t.axesVersion &&",
     "    if (true &&",
     "cached axes kept through a turn or scale"),
    ("engine/physics/PhysicsWorld.cpp",
     "        (parent ? parentSerial != 0 && cache.parentSerial == parentSerial : cache.parentSerial == Pose::RootBuilt)) {",
     "        (parent ? parentSerial != 0 : cache.parentSerial == Pose::RootBuilt)) {",
     "cached axes kept though the parent's turned"),
    ("engine/physics/PhysicsWorld.cpp",
     "        if (cache.positionVersion != t.positionVersion) {",
     "        if (cache.positionVersion == ~0u) {",
     "cached offset kept through a local move (re-measure skipped)"),
    ("engine/physics/PhysicsWorld.cpp",
     "            out.origin = cache.offset = t.localPosition();",
     "            out.origin = cache.offset;",
     "a root's old position kept"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (p.partsSerial != serial) {",
     "    if (p.partsSerial == 0) {",
     "collider parts kept through a turn"),
    ("engine/physics/PhysicsWorld.cpp",
     "    p.partsSerial = 0;  // its size or centre may have changed while it was off",
     "",
     "parts kept through a resize while off"),
    ("engine/physics/PhysicsWorld.cpp",
     "    slots[p.slot] = SlotState{};",
     "",
     "switched back on without a fresh measure"),
    ("engine/physics/PhysicsWorld.cpp",
     "    for (Transform* child : t.Children())\n        if (child->physics().subtreeColliders > 0) {",
     "    for (Transform* child : t.Children())\n        if (child->physics().subtreeColliders > 1) {",
     "single-collider branches left out of the walk"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (link.subtreeColliders != link.ownColliders) {",
     "    if (link.ownColliders == 0) {",
     "children of a moved collider left out"),
    ("engine/physics/PhysicsWorld.cpp",
     "        sweep.MarkAll();",
     "",
     "layer matrix change not re-paired"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (w && link.queueIndex < w->moved.size() && w->moved[link.queueIndex] == &t) w->moved[link.queueIndex] = nullptr;",
     "    (void)w;",
     "a transform gone while queued left in the queue",
     "test"),  # a read of freed memory: the sanitizers' build shows it
    ("engine/physics/PhysicsWorld.cpp",
     "        grid.Follow(slot, sweep.ColliderAt(slot), s.shape, s.layer, s.trigger, s.lastMove);",
     "        (void)slot;",
     "queries see a grid that has not followed the moves"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (pose.worldVersion == version) return",
     "    if (pose.worldVersion != 0) return",
     "a parent's world pose kept though it moved"),
    # Groups: a moved subtree's colliders placed from its recorded layout.
    ("engine/physics/PhysicsWorld.cpp",
     "    if (Transform* p = t.parent()) p->ColliderLayoutChanged();",
     "",
     "a move inside a group leaves the group standing"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (g.layout != link.colliderLayout || g.serial != serial) return nullptr;",
     "    if (g.layout != link.colliderLayout || (g.serial != serial && false)) return nullptr;",
     "a group kept through its root's turn"),
    ("engine/physics/PhysicsWorld.cpp",
     "    if (g.layout != link.colliderLayout || g.serial != serial) return nullptr;",
     "    if (g.serial != serial) return nullptr;",
     "a group (slid or placed) kept though the layout below changed"),
    ("engine/core/Transform.h",
     "        ++layerVersion;\n        ColliderLayoutChanged();",
     "        ++layerVersion;",
     "a group keeps the layer a collider had"),
    ("engine/physics/PhysicsWorld.cpp",
     "    for (std::uint32_t i = 1; i < g.nodes.count; ++i) origins[i] = nodes[i].offset + origins[nodes[i].parent];",
     "    for (std::uint32_t i = 1; i < g.nodes.count; ++i) origins[i] = nodes[i].offset + origins[0];",
     "a grandchild placed from the root's origin"),
    # The grid of queries and its reaches.
    ("engine/physics/BroadPhase.cpp",
     "s.max.z <= mx.z;",
     "s.max.z <= mx.z + 0.5f;",
     "reach kept though the box left it (margin widened)"),
    ("engine/physics/BroadPhase.cpp",
     "    p.reachMin = shape.min - Vector3{Margin, Margin, Margin};",
     "    p.reachMin = shape.min + Vector3{Margin, Margin, Margin};",
     "reach that does not hold the box"),
    ("engine/physics/BroadPhase.cpp",
     "            p.reachMax[k] += lead;",
     "            p.reachMax[k] -= lead;",
     "lead taken off the way it goes"),
    ("engine/physics/BroadPhase.cpp",
     "    if (p.inGrid && Inside(shape, p.reachMin, p.reachMax)) {",
     "    if (p.inGrid && (Inside(shape, p.reachMin, p.reachMax) || true)) {",
     "re-placing skipped"),
    ("engine/physics/BroadPhase.cpp",
     "            mn.z < z0 + CellSize && mx.z >= z1 && mx.z < z1 + CellSize && p.layer == layer && p.trigger == trigger) {",
     "            mn.z < z0 + CellSize && mx.z >= z1 && mx.z < z1 + 2 * CellSize && p.layer == layer && p.trigger == trigger) {",
     "grid cells kept though the reach left them"),
    ("engine/physics/PhysicsWorld.cpp",
     "    grid.Remove(p.slot);",
     "    (void)0;",
     "a collider switched off left in the grid"),
    ("engine/physics/BroadPhase.cpp",
     "    maxX = nx1;",
     "",
     "occupied region not grown to a new collider"),
    ("engine/physics/BroadPhase.cpp",
     "                if (spareCells.empty()) LayBy(std::max(FirstSpareCells, roomsUsed / 2));",
     "                if (spareCells.empty()) LayBy(1);",
     "cells' rooms laid by one at a time in play"),
]


def run(cmd, log):
    with open(log, "a") as out:
        return subprocess.call(cmd, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preset", default="playtest")
    parser.add_argument("--only", default="", help="run only the mutations whose file, line or description holds this")
    args = parser.parse_args()
    log = os.path.join(ROOT, "build", args.preset, "physics-mutations.log")
    os.makedirs(os.path.dirname(log), exist_ok=True)
    open(log, "w").close()

    def commands(preset):
        binary = os.path.join(ROOT, "build", preset, "tests_engine")
        return (["cmake", "--build", "--preset", preset, "--target", "tests_engine"],
                [binary, "--gtest_filter=" + FILTER, "--gtest_brief=1"])

    chosen = [m for m in MUTATIONS if not args.only or any(args.only in field for field in m[:4])]
    if not chosen:
        sys.exit("no mutation's file, line or description holds " + repr(args.only))
    presets = [args.preset] + sorted({m[4] for m in chosen if len(m) > 4} - {args.preset})
    for preset in presets:
        build, test = commands(preset)
        if run(["cmake", "--preset", preset], log) != 0:
            sys.exit("configure failed, see " + log)
        if run(build, log) != 0 or run(test, log) != 0:
            sys.exit("the unmutated tests do not pass, see " + log)
    rows = []
    for mutation in chosen:
        path, line, mutant, what = mutation[:4]
        build, test = commands(mutation[4] if len(mutation) > 4 else args.preset)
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
    for preset in presets:
        run(commands(preset)[0], log)  # leave the builds as the sources are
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
