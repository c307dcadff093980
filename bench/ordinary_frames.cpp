// Where an ordinary frame's work goes: the 90-lane copy of level 5 played as bench_game plays it
// (hopping every ten frames, or with no input), each seed twice. The first play finds the frames
// that created an object or restarted the level; the second play, the same play frame for frame,
// turns callgrind's collection on around every other frame only. So a profile counts only the
// frames a median sees, not the rare spawns and restarts. Outside callgrind it just plays.
//
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=/tmp/hop.cg
//       ./build/release/bench_ordinary_frames --benchmark_filter=Hopping
//   callgrind_annotate --inclusive=yes /tmp/hop.cg
// The counter `ordinary_frames` divides the totals into instructions per frame.
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <vector>

#include "bench/LevelCopies.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"

namespace {

constexpr int Frames = 1200;
constexpr int HopEvery = 10;
constexpr engine::KeyCode HopPattern[] = {engine::KeyCode::UpArrow,    engine::KeyCode::UpArrow,
                                          engine::KeyCode::LeftArrow,  engine::KeyCode::DownArrow,
                                          engine::KeyCode::RightArrow, engine::KeyCode::UpArrow};

// One play of the seed; `ordinary` is filled by the first play and read by the second.
int Play(bool hopping, unsigned seed, std::vector<char>& ordinary, bool collect) {
    engine::testing::World world(seed);
    bench::OpenLevelCopy(world, bench::LongLevelIndex, 90);
    int hop = 0, counted = 0;
    bool held = false;
    for (int f = 0; f < Frames; ++f) {
        bool restarted = false;
        if (bench::LevelOver()) {
            restarted = true;
            world.input().ReleaseKey(HopPattern[(hop + 5) % 6]);
            held = false;
            bench::StartLevel(world, bench::LongLevelIndex);
        }
        if (hopping) {
            if (held) {
                world.input().ReleaseKey(HopPattern[(hop + 5) % 6]);
                held = false;
            }
            if (f % HopEvery == 0) {
                world.input().PressKey(HopPattern[hop % 6]);
                ++hop;
                held = true;
            }
        }
        const unsigned long long created = world.runtime().CreatedCount();
        const bool on = collect && ordinary[f];
        if (on) {
            CALLGRIND_TOGGLE_COLLECT;
            ++counted;
        }
        world.Frame();
        if (on) CALLGRIND_TOGGLE_COLLECT;
        if (!collect) ordinary[f] = !restarted && world.runtime().CreatedCount() == created;
    }
    bench::CloseLevelCopy();
    return counted;
}

void BM_OrdinaryFrames(benchmark::State& state, bool hopping) {
    engine::Log::SetQuiet(true);
    int counted = 0;
    for (auto _ : state) {
        std::vector<char> ordinary(Frames, 0);
        Play(hopping, 1000, ordinary, false);
        counted = Play(hopping, 1000, ordinary, true);
    }
    state.counters["ordinary_frames"] = counted;
}

BENCHMARK_CAPTURE(BM_OrdinaryFrames, Long90Hopping, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdinaryFrames, Long90NoInput, false)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
