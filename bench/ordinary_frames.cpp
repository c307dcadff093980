// Where an ordinary frame's work goes: the 90-lane copy of level 5 played as bench_game plays it
// (hopping every ten frames, or with no input), each seed twice. The first play finds the frames
// that created an object or restarted the level; the second play, the same play frame for frame,
// turns callgrind's collection on around every other frame only. So a profile counts only the
// frames a median sees, not the rare spawns and restarts. Outside callgrind it just plays.
//
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=/tmp/hop.cg
//       ./build/release/bench_ordinary_frames --benchmark_filter=Hopping
//   callgrind_annotate --inclusive=yes /tmp/hop.cg
// The counter `ordinary_frames` divides the totals into instructions per frame. With
// FROG_PROBE_MIDDLE=1 only the ordinary frames whose first play took between the 35th and the 65th
// percentile of the first play's thread time are collected: the frames a median is made of.
// With FROG_PROBE_SPAWNING=1 the choice turns over: only the frames that created an object (and
// did not restart the level) are collected, to see what a spawn costs.
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/LevelCopies.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int Frames = 1200;
using bench::ThreadMicros;

// What a frame of the first play was; the second play collects the frames marked Ordinary.
constexpr char Ordinary = 1, Spawned = 2, Restarted = 3;

// One play of the seed; `ordinary` is filled by the first play and read by the second, and
// `micros` with the first play's frame times.
int Play(bool hopping, unsigned seed, std::vector<char>& ordinary, std::vector<double>& micros, bool collect) {
    engine::testing::World world(seed);
    bench::OpenLevelCopy(world, bench::LongLevelIndex, 90);
    bench::ScriptedHops hops;
    int counted = 0;
    for (int f = 0; f < Frames; ++f) {
        bool restarted = false;
        if (bench::LevelOver()) {
            restarted = true;
            hops.LetGo(world);
            bench::StartLevel(world, bench::LongLevelIndex);
        }
        if (hopping) hops.Before(world, f);
        const unsigned long long created = world.runtime().CreatedCount();
        const bool on = collect && ordinary[f] == Ordinary;
        if (on) {
            CALLGRIND_TOGGLE_COLLECT;
            ++counted;
        }
        const double t0 = ThreadMicros();
        world.Frame();
        if (on) CALLGRIND_TOGGLE_COLLECT;
        if (!collect) micros[f] = ThreadMicros() - t0;
        if (!collect)
            ordinary[f] = restarted ? Restarted : world.runtime().CreatedCount() == created ? Ordinary : Spawned;
    }
    bench::CloseLevelCopy();
    return counted;
}

void BM_OrdinaryFrames(benchmark::State& state, bool hopping) {
    engine::Log::SetQuiet(true);
    int counted = 0;
    double medianAll = 0, medianOrdinary = 0, medianOther = 0, otherShare = 0;
    const auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (auto _ : state) {
        std::vector<char> ordinary(Frames, 0);
        std::vector<double> micros(Frames, 0);
        Play(hopping, 1000, ordinary, micros, false);
        std::vector<double> plain, other;
        for (int f = 0; f < Frames; ++f) (ordinary[f] == Ordinary ? plain : other).push_back(micros[f]);
        medianAll = median(micros);
        medianOrdinary = median(plain);
        medianOther = median(other);
        otherShare = static_cast<double>(other.size()) / Frames;
        if (std::getenv("FROG_PROBE_MIDDLE")) {
            std::vector<double> sorted;
            for (int f = 0; f < Frames; ++f)
                if (ordinary[f] == Ordinary) sorted.push_back(micros[f]);
            std::sort(sorted.begin(), sorted.end());
            if (!sorted.empty()) {
                const double lo = sorted[sorted.size() * 35 / 100], hi = sorted[sorted.size() * 65 / 100];
                for (int f = 0; f < Frames; ++f)
                    if (ordinary[f] == Ordinary && (micros[f] < lo || micros[f] > hi)) ordinary[f] = 0;
            }
        }
        if (std::getenv("FROG_PROBE_SPAWNING"))
            for (char& kind : ordinary) kind = kind == Spawned ? Ordinary : 0;
        counted = Play(hopping, 1000, ordinary, micros, true);
    }
    state.counters["ordinary_frames"] = counted;
    // The first play's frame times (thread CPU time; under callgrind, its own pace).
    state.counters["median_us"] = medianAll;
    state.counters["median_ordinary_us"] = medianOrdinary;
    state.counters["median_spawning_us"] = medianOther;
    state.counters["spawning_share"] = otherShare;
}

BENCHMARK_CAPTURE(BM_OrdinaryFrames, Long90Hopping, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdinaryFrames, Long90NoInput, false)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
