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
#include <string>
#include <vector>

#include "bench/LevelCopies.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/World.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int FramesPerSeed = 3600;
constexpr int Seeds = 3;
constexpr int HopEvery = 10;

struct LevelCase {
    const char* name;
    int levelIndex;
    int lanes;  // 0: the level as shipped
};

const LevelCase Cases[] = {
    {"Level1Shipped", 0, 0},
    {"Level5Shipped", bench::LongLevelIndex, 0},
    {"Level5Cut6", bench::LongLevelIndex, 6},
    {"Level5Long30", bench::LongLevelIndex, 30},
    {"Level5Long90", bench::LongLevelIndex, 90},
};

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
    bench::OpenLevelCopy(world, level.levelIndex, level.lanes);
    out.objects = std::max(out.objects, world.runtime().Objects().size());

    // Forward most of the time, with a step back and sideways hops so the frog stays in play.
    const engine::KeyCode pattern[] = {engine::KeyCode::UpArrow,   engine::KeyCode::UpArrow,
                                       engine::KeyCode::LeftArrow, engine::KeyCode::DownArrow,
                                       engine::KeyCode::RightArrow, engine::KeyCode::UpArrow};
    int hop = 0;
    bool held = false;
    for (int f = 0; f < FramesPerSeed; ++f) {
        if (bench::LevelOver()) {
            // The level ended (lives lost or goal reached): start it again, untimed.
            world.input().ReleaseKey(pattern[(hop + 5) % 6]);
            held = false;
            bench::StartLevel(world, level.levelIndex);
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
    bench::CloseLevelCopy();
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
