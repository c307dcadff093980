// Trigger pairing per moving collider, side by side on the layout of the 30- and 90-lane levels:
// a plain data-oriented loop (per lane, structure of arrays, insertion sort on the lane's axis and a
// sweep, every pair found afresh each step), our physics world alone, and the whole game frame.
//
// The layout is read off the game itself: the level copy is played for a while, then every
// collider's world box, layer and trigger flag is taken, with how far it moved in one fixed step.
// The loop and our physics then replay that motion; each reports ns per moving collider and step.
//
//   ./build/release/bench_physics_compare
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "bench/LevelCopies.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct Body {
    Vector3 min, max;
    Vector3 step;  // moved in one fixed step
    int layer = 0;
    bool trigger = false;
};

struct Layout {
    std::vector<Body> bodies;
    std::array<std::uint32_t, 32> meets{};
    int moving = 0;
};

std::vector<Collider*> LiveColliders() {
    std::vector<Collider*> out;
    for (Collider* c : FindObjectsOfType<Collider>())
        if (c->isActiveAndEnabled() && c->worldShape().valid) out.push_back(c);
    return out;
}

// The level copy after some play, its colliders' boxes and one fixed step of their motion.
Layout TakeLayout(int lanes) {
    Log::SetQuiet(true);
    engine::testing::World world(1000);
    bench::OpenLevelCopy(world, bench::LongLevelIndex, lanes);
    world.Frames(120, 0.02f);
    Layout layout;
    std::map<Collider*, ColliderShape> before;
    for (Collider* c : LiveColliders()) before[c] = c->worldShape();
    world.Frames(1, 0.02f);
    for (Collider* c : LiveColliders()) {
        auto at = before.find(c);
        if (at == before.end()) continue;
        const ColliderShape& s = c->worldShape();
        Body b{s.min, s.max, s.min - at->second.min, c->gameObject().layer(), c->isTrigger()};
        if (b.step.SqrMagnitude() > 0) ++layout.moving;
        layout.bodies.push_back(b);
    }
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (!Physics::GetIgnoreLayerCollision(a, b)) layout.meets[a] |= 1u << b;
    bench::CloseLevelCopy();
    return layout;
}

const Layout& LayoutOf(int lanes) {
    static std::map<int, Layout> cache;
    auto it = cache.find(lanes);
    if (it == cache.end()) it = cache.emplace(lanes, TakeLayout(lanes)).first;
    return it->second;
}

// Each body goes back and forth around where it started, so the layout stays as it was.
float Sway(int step) { return (step / 200) % 2 == 0 ? 1.0f : -1.0f; }

// The reference: one lane's bodies as arrays, sorted by their low z by insertion (nearly sorted
// from the step before), swept for overlaps; all pairs of the step, sorted, held against the
// step before's to find enters and exits.
struct Lane {
    std::vector<float> minX, maxX, minY, maxY, minZ, maxZ, stepX, stepZ;
    std::vector<int> layer;
    std::vector<std::uint8_t> trigger;
    std::vector<std::uint32_t> id, order;
};

struct ReferenceLoop {
    std::vector<Lane> lanes;
    std::array<std::uint32_t, 32> meets{};
    std::vector<std::uint64_t> pairs, last;
    long events = 0;

    explicit ReferenceLoop(const Layout& layout) : meets(layout.meets) {
        std::map<int, std::size_t> laneOf;
        std::uint32_t id = 0;
        for (const Body& b : layout.bodies) {
            const int key = static_cast<int>(std::floor((b.min.x + b.max.x) * 0.5f + 0.5f));
            auto at = laneOf.find(key);
            if (at == laneOf.end()) at = laneOf.emplace(key, lanes.size()).first, lanes.emplace_back();
            Lane& l = lanes[at->second];
            l.minX.push_back(b.min.x);
            l.maxX.push_back(b.max.x);
            l.minY.push_back(b.min.y);
            l.maxY.push_back(b.max.y);
            l.minZ.push_back(b.min.z);
            l.maxZ.push_back(b.max.z);
            l.stepX.push_back(b.step.x);
            l.stepZ.push_back(b.step.z);
            l.layer.push_back(b.layer);
            l.trigger.push_back(b.trigger ? 1 : 0);
            l.order.push_back(static_cast<std::uint32_t>(l.id.size()));
            l.id.push_back(id++);
        }
    }

    void Step(int step) {
        const float sway = Sway(step);
        pairs.clear();
        for (Lane& l : lanes) {
            const std::size_t n = l.id.size();
            for (std::size_t i = 0; i < n; ++i) {
                const float dz = l.stepZ[i] * sway, dx = l.stepX[i] * sway;
                l.minZ[i] += dz;
                l.maxZ[i] += dz;
                l.minX[i] += dx;
                l.maxX[i] += dx;
            }
            auto& o = l.order;
            for (std::size_t i = 1; i < n; ++i) {
                const std::uint32_t v = o[i];
                std::size_t j = i;
                while (j > 0 && l.minZ[o[j - 1]] > l.minZ[v]) {
                    o[j] = o[j - 1];
                    --j;
                }
                o[j] = v;
            }
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t a = o[i];
                for (std::size_t j = i + 1; j < n; ++j) {
                    const std::uint32_t b = o[j];
                    if (l.minZ[b] >= l.maxZ[a]) break;
                    if (!l.trigger[a] && !l.trigger[b]) continue;
                    if (((meets[l.layer[a]] >> l.layer[b]) & 1u) == 0) continue;
                    if (l.minX[a] < l.maxX[b] && l.minX[b] < l.maxX[a] && l.minY[a] < l.maxY[b] &&
                        l.minY[b] < l.maxY[a]) {
                        const std::uint64_t x = std::min(l.id[a], l.id[b]), y = std::max(l.id[a], l.id[b]);
                        pairs.push_back(x << 32 | y);
                    }
                }
            }
        }
        std::sort(pairs.begin(), pairs.end());
        // Enters and exits: what differs from the step before.
        std::size_t i = 0, j = 0;
        while (i < pairs.size() || j < last.size()) {
            if (j == last.size() || (i < pairs.size() && pairs[i] < last[j])) {
                ++events, ++i;
            } else if (i == pairs.size() || last[j] < pairs[i]) {
                ++events, ++j;
            } else {
                ++i, ++j;
            }
        }
        pairs.swap(last);
    }
};

void BM_ReferenceLoop(benchmark::State& state) {
    const Layout& layout = LayoutOf(static_cast<int>(state.range(0)));
    ReferenceLoop loop(layout);
    int step = 0;
    for (auto _ : state) loop.Step(step++);
    benchmark::DoNotOptimize(loop.events);
    state.counters["bodies"] = static_cast<double>(layout.bodies.size());
    state.counters["triggers"] = static_cast<double>(
        std::count_if(layout.bodies.begin(), layout.bodies.end(), [](const Body& b) { return b.trigger; }));
    state.counters["moving"] = layout.moving;
    state.counters["ns_per_moving"] =
        benchmark::Counter(static_cast<double>(layout.moving),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Our physics world alone: one trigger-carrying object per body, the moving ones moved by their
// transforms each step, then the physics step.
struct Counter : Component {
    long* events = nullptr;
    void OnTriggerEnter(Collider&) override { ++*events; }
    void OnTriggerExit(Collider&) override { ++*events; }
};

void BM_OurPhysics(benchmark::State& state) {
    const Layout& layout = LayoutOf(static_cast<int>(state.range(0)));
    Log::SetQuiet(true);
    Runtime rt;
    PhysicsWorld& world = rt.Service<PhysicsWorld>();
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) world.IgnoreLayerCollision(a, b, ((layout.meets[a] >> b) & 1u) == 0);
    long events = 0;
    std::vector<std::pair<Transform*, Vector3>> movers;
    for (const Body& b : layout.bodies) {
        GameObject* go = GameObject::Create("body");
        go->SetLayer(b.layer);
        go->transform().SetPosition((b.min + b.max) * 0.5f);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(b.max - b.min);
        c->SetIsTrigger(b.trigger);
        go->AddComponent<Counter>()->events = &events;
        if (b.step.SqrMagnitude() > 0) movers.emplace_back(&go->transform(), b.step);
    }
    world.OnPhysicsStep();
    int step = 0;
    for (auto _ : state) {
        const float sway = Sway(step++);
        for (auto& [t, d] : movers) t->SetLocalPosition(t->localPosition() + d * sway);
        world.OnPhysicsStep();
    }
    benchmark::DoNotOptimize(events);
    state.counters["moving"] = static_cast<double>(movers.size());
    state.counters["ns_per_moving"] =
        benchmark::Counter(static_cast<double>(movers.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The whole game frame of the level copy, one fixed step a frame, per moving collider.
void BM_GameFrame(benchmark::State& state) {
    const int lanes = static_cast<int>(state.range(0));
    const Layout& layout = LayoutOf(lanes);
    Log::SetQuiet(true);
    engine::testing::World world(1000);
    bench::OpenLevelCopy(world, bench::LongLevelIndex, lanes);
    world.Frames(120, 0.02f);
    for (auto _ : state) world.Frame(0.02f);
    bench::CloseLevelCopy();
    state.counters["moving"] = layout.moving;
    state.counters["ns_per_moving"] =
        benchmark::Counter(static_cast<double>(layout.moving),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ReferenceLoop)->Arg(30)->Arg(90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurPhysics)->Arg(30)->Arg(90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrame)->Arg(30)->Arg(90)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
