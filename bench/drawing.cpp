// The cost of building one frame's drawing list for a 30-lane level: projecting, culling, shading
// and ordering the faces of every renderer, SDL-free. Each case builds 100 frames; the first
// keeps its builder and list from frame to frame as the program does, the second builds a fresh
// picture each frame (what a test's one look costs).
//
//   ./build/release/bench_drawing --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "bench/CountingAllocator.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/PlayfieldContent.h"

// Allocations counted (bench/CountingAllocator.h), to show what a kept builder's frame asks of the heap.
using bench::allocations;

namespace {

// The first level made 30 lanes long from the shipped lanes of the longest set.
void LengthenFirstLevel(int lanes) {
    AllLevelsConfig& all = PlayfieldContent::LoadAllLevels("AllLevelsConfig");
    const LevelRiverLanesSetConfig& longest = PlayfieldContent::LoadLaneSet("Set_5");
    static LevelRiverLanesSetConfig set;
    set.riverLanesConfigArray.clear();
    const auto& source = longest.riverLanesConfigArray;
    set.riverLanesConfigArray.push_back(source.front());
    for (int i = 1; i + 1 < lanes; ++i)
        set.riverLanesConfigArray.push_back(source[1 + static_cast<std::size_t>(i - 1) % (source.size() - 2)]);
    set.riverLanesConfigArray.push_back(source.back());
    all.levels.front()->lanesSpawnConfig = &set;
}

// The start view shows the whole level; the play view after the zoom shows a few lanes.
void ShowLevel(engine::testing::World& world, bool zoomed) {
    engine::Screen::SetSize(1080, 1920);
    RegisterScenes();
    LengthenFirstLevel(30);
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Seconds(3);
    if (zoomed) {
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject().name() == "StartButton") b->Click();
        world.Seconds(2);
    }
}

void Report(benchmark::State& state, const frontend::DrawList& list, long long allocated) {
    state.counters["items"] = static_cast<double>(list.items.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["renderers"] = static_cast<double>(engine::FindObjectsOfType<engine::Renderer>().size());
}

void BM_DrawListOf30LaneLevel(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::testing::World world;
    ShowLevel(world, state.range(0) == 1);
    frontend::DrawListBuilder builder;
    frontend::DrawList list;
    builder.Build(list);  // the frame before: the buffers are the program's by now
    const unsigned long long before = allocations.load();
    for (auto _ : state) {
        builder.Build(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    Report(state, list, allocations.load() - before);
}
BENCHMARK(BM_DrawListOf30LaneLevel)->Arg(0)->Arg(1)->ArgName("zoomed")->Iterations(100)->Unit(benchmark::kMicrosecond);

void BM_FreshDrawListOf30LaneLevel(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::testing::World world;
    ShowLevel(world, state.range(0) == 1);
    frontend::DrawList list;
    const unsigned long long before = allocations.load();
    for (auto _ : state) {
        list = frontend::DrawListBuilder::Build();
        benchmark::DoNotOptimize(list.items.data());
    }
    Report(state, list, allocations.load() - before);
}
BENCHMARK(BM_FreshDrawListOf30LaneLevel)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("zoomed")
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
