// The cost of building one frame's drawing list for a 30-lane level: projecting, culling, shading
// and ordering the faces of every renderer, SDL-free.
#include <benchmark/benchmark.h>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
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
void BM_DrawListOf30LaneLevel(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::testing::World world;
    engine::Screen::SetSize(1080, 1920);
    RegisterScenes();
    LengthenFirstLevel(30);
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Seconds(3);
    if (state.range(0) == 1) {
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject().name() == "StartButton") b->Click();
        world.Seconds(2);
    }
    std::size_t items = 0;
    for (auto _ : state) {
        frontend::DrawList list = frontend::DrawListBuilder::Build();
        items = list.items.size();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["renderers"] = static_cast<double>(engine::FindObjectsOfType<engine::Renderer>().size());
}
BENCHMARK(BM_DrawListOf30LaneLevel)->Arg(0)->Arg(1)->ArgName("zoomed")->Unit(benchmark::kMicrosecond);

}  // namespace
