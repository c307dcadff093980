// The whole game's frame: the program's own scenes and content, the level started by its start
// button, the frog hopping by scripted input. Reports the median and 99th percentile frame time
// at the shipped levels and at longer copies of level 5 (its middle lanes repeated), with the frog
// hopping every ten frames and with no input at all. Frame times are the thread's CPU time
// (median_us, p99_us), with wall time beside them.
//
//   ./build/release/bench_game
//   ./build/release/bench_game --benchmark_filter=Hopping
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentFolder.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/LevelsSystem.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int FramesPerSeed = 3600;
constexpr int Seeds = 3;
constexpr int HopEvery = 10;

// Level 5 of the shipped content; the longer copies repeat its middle lanes.
constexpr int LongLevelIndex = 4;
const char* LongLaneSet = "Set_5";

struct LevelCase {
    const char* name;
    int levelIndex;
    int lanes;  // 0: the level as shipped
};

const LevelCase Cases[] = {
    {"Level1Shipped", 0, 0}, {"Level5Shipped", LongLevelIndex, 0}, {"Level5Cut6", LongLevelIndex, 6},
    {"Level5Long30", LongLevelIndex, 30}, {"Level5Long90", LongLevelIndex, 90},
};

// Reads the lane names of a lane set file: the strings of its one array.
std::vector<std::string> LaneNames(const fs::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    std::size_t open = text.find('[');
    std::size_t close = text.find(']', open);
    for (std::size_t q = text.find('"', open); q != std::string::npos && q < close;) {
        std::size_t end = text.find('"', q + 1);
        names.push_back(text.substr(q + 1, end - q - 1));
        q = text.find('"', end + 1);
    }
    return names;
}

// A copy of the shipped content with the long level's lane set made `lanes` long: its first lane,
// then its middle lanes over and over, then its last lane.
void MakeContent(const fs::path& root, int lanes) {
    fs::copy(FROG_CONTENT_DIR, root, fs::copy_options::recursive);
    if (lanes <= 0) return;
    const fs::path set = root / "playfield" / "lanesets" / (std::string(LongLaneSet) + ".json");
    const std::vector<std::string> shipped = LaneNames(set);
    if (shipped.size() < 3) throw std::runtime_error("lane set too short to repeat: " + set.string());
    std::vector<std::string> names{shipped.front()};
    for (std::size_t i = 0; static_cast<int>(names.size()) < lanes - 1; ++i)
        names.push_back(shipped[1 + i % (shipped.size() - 2)]);
    names.push_back(shipped.back());
    std::ofstream out(set);
    out << "{ \"riverLanesConfigArray\": [";
    for (std::size_t i = 0; i < names.size(); ++i) out << (i ? ", \"" : "\"") << names[i] << "\"";
    out << "] }\n";
}

engine::Button* ButtonNamed(const std::string& name) {
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true))
        if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
}

// The game scene on `levelIndex`, started by its start button; the camera's zoom waited out.
void StartLevel(engine::testing::World& world, int levelIndex) {
    auto& levels = *Brio::GameModes::GameModeProvider::Instance->CurrentLevelsSystem;
    levels.SetCurrentLevelIndex(levelIndex);
    levels.SetShownLevelIndex(levelIndex + 1);
    levels.Reload();
    world.Frames(3);
    engine::Button* start = ButtonNamed("StartButton");
    if (!start) throw std::runtime_error("no start button on the game scene");
    start->Click();
    world.Seconds(2);
}

bool LevelOver() {
    LivesManager* lives = LivesManager::Instance.Get();
    return !lives || lives->lost || lives->won;
}

// The thread's own CPU time: on a machine shared with other work, wall time also counts the
// moments this thread waited for a core.
double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

struct Sample {
    std::vector<double> frameMicros;  // thread CPU time
    std::vector<double> wallMicros;
    std::size_t objects = 0;
    int restarts = 0;
};

// One seed: a fresh game on a fresh copy of the content, `FramesPerSeed` timed frames.
void RunSeed(const LevelCase& level, bool hopping, unsigned seed, Sample& out) {
    engine::testing::World world(seed);
    const fs::path content = world.DataPath() / "content";
    MakeContent(content, level.lanes);
    engine::ContentFolder::SetOverride(content.string());
    engine::Assets::Clear();
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    StartLevel(world, level.levelIndex);
    out.objects = std::max(out.objects, world.runtime().Objects().size());

    // Forward most of the time, with a step back and sideways hops so the frog stays in play.
    const engine::KeyCode pattern[] = {engine::KeyCode::UpArrow,   engine::KeyCode::UpArrow,
                                       engine::KeyCode::LeftArrow, engine::KeyCode::DownArrow,
                                       engine::KeyCode::RightArrow, engine::KeyCode::UpArrow};
    int hop = 0;
    bool held = false;
    for (int f = 0; f < FramesPerSeed; ++f) {
        if (LevelOver()) {
            // The level ended (lives lost or goal reached): start it again, untimed.
            world.input().ReleaseKey(pattern[(hop + 5) % 6]);
            held = false;
            StartLevel(world, level.levelIndex);
            ++out.restarts;
        }
        if (hopping) {
            if (held) {
                world.input().ReleaseKey(pattern[(hop + 5) % 6]);
                held = false;
            }
            if (f % HopEvery == 0) {
                world.input().PressKey(pattern[hop % 6]);
                ++hop;
                held = true;
            }
        }
        const double c0 = ThreadMicros();
        const auto t0 = Clock::now();
        world.Frame();
        const auto t1 = Clock::now();
        const double c1 = ThreadMicros();
        out.frameMicros.push_back(c1 - c0);
        out.wallMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    engine::Assets::Clear();
    engine::ContentFolder::Reset();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void BM_GameFrame(benchmark::State& state, const LevelCase& level, bool hopping) {
    engine::Log::SetQuiet(true);
    Sample sample;
    for (auto _ : state) {
        for (int s = 0; s < Seeds; ++s) RunSeed(level, hopping, 1000 + 17 * s, sample);
    }
    state.counters["median_us"] = Percentile(sample.frameMicros, 0.5);
    state.counters["p99_us"] = Percentile(sample.frameMicros, 0.99);
    state.counters["wall_median_us"] = Percentile(sample.wallMicros, 0.5);
    state.counters["wall_p99_us"] = Percentile(sample.wallMicros, 0.99);
    state.counters["objects"] = static_cast<double>(sample.objects);
    state.counters["restarts"] = sample.restarts;
}

void RegisterAll() {
    for (const LevelCase& level : Cases) {
        for (bool hopping : {true, false}) {
            std::string name = std::string("BM_GameFrame/") + level.name + (hopping ? "/Hopping" : "/NoInput");
            benchmark::RegisterBenchmark(name.c_str(), [&level, hopping](benchmark::State& st) {
                BM_GameFrame(st, level, hopping);
            })->Iterations(1)->Unit(benchmark::kMillisecond);
        }
    }
}

const bool registered = (RegisterAll(), true);

}  // namespace
