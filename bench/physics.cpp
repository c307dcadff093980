// Physics costs on a playfield-shaped level: lanes along x, 41 cells along z, one collider a cell.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr int Cells = 41;

BoxCollider* Cell(int lane, int z, int layer, bool trigger) {
    GameObject* go = GameObject::Create("cell");
    go->SetLayer(layer);
    go->transform().SetPosition({static_cast<float>(lane), 0, static_cast<float>(z)});
    auto* c = go->AddComponent<BoxCollider>();
    c->SetSize({0.9f, 0.6f, 0.9f});
    c->SetIsTrigger(trigger);
    return c;
}

// One collider per cell: obstacles, tiles and items mixed.
void BuildLevel(int lanes) {
    for (int lane = 0; lane < lanes; ++lane)
        for (int z = -Cells / 2; z <= Cells / 2; ++z) {
            int kind = (lane * 7 + z * 3) & 3;
            Cell(lane, z, kind == 0 ? 13 : (kind == 1 ? 14 : 12), kind != 0);
        }
}

struct RaySet {
    std::vector<Vector3> origins, directions;
    float length;
};

RaySet MakeRays(int lanes, float length, bool alongLane) {
    std::mt19937 rng(3);
    RaySet s;
    s.length = length;
    const Vector3 dirs[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 1024; ++i) {
        int lane = static_cast<int>(rng() % static_cast<unsigned>(lanes));
        int z = static_cast<int>(rng() % Cells) - Cells / 2;
        s.origins.push_back({static_cast<float>(lane), -0.12f, z + 0.5f});
        s.directions.push_back(alongLane ? dirs[2 + (i & 1)] : dirs[i & 3]);
    }
    return s;
}

void RayBench(benchmark::State& state, float length, bool alongLane) {
    Log::SetQuiet(true);
    Runtime rt;
    const int lanes = static_cast<int>(state.range(0));
    BuildLevel(lanes);
    RaySet rays = MakeRays(lanes, length, alongLane);
    const int mask = (1 << 13) | (1 << 14) | (1 << 16) | (1 << 20);
    std::size_t i = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        hits += Physics::Raycast(rays.origins[i & 1023], rays.directions[i & 1023], hit, rays.length, mask);
        ++i;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = static_cast<double>(lanes * Cells);
}

// The hop: a one-unit ray along x or z from a cell.
void BM_HopRay(benchmark::State& state) { RayBench(state, 1, false); }
BENCHMARK(BM_HopRay)->Arg(30)->Arg(300);

// The crab's sight: 100 units along its lane.
void BM_SightRay(benchmark::State& state) { RayBench(state, 100, true); }
BENCHMARK(BM_SightRay)->Arg(30)->Arg(300);

// One physics step of a level of `lanes` x 41 trigger cells, of which 200 (40 in each of the first
// five lanes) drift back and forth past the fixed item at the end of their lane, so contacts begin
// and end as they go.
void BM_PhysicsStep(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    const int lanes = static_cast<int>(state.range(0));
    for (int lane = 0; lane < lanes; ++lane)
        for (int z = -Cells / 2; z <= Cells / 2; ++z)
            if (lane >= 5 || z == Cells / 2) Cell(lane, z, 12, true);
    std::vector<Transform*> movers;
    for (int lane = 0; lane < 5; ++lane)
        for (int k = 0; k < 40; ++k) movers.push_back(&Cell(lane, k - 20, 14, true)->transform());
    PhysicsWorld& world = rt.Service<PhysicsWorld>();
    world.OnPhysicsStep();
    float dz = 0.13f;
    int step = 0;
    for (auto _ : state) {
        if (++step % 100 == 0) dz = -dz;
        for (Transform* t : movers) t->Translate({0, 0, dz});
        world.OnPhysicsStep();
    }
    state.counters["colliders"] = static_cast<double>(world.ColliderCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
