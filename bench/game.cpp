// The whole game's frame: the program's own scenes and content, the level started by its start
// button, the frog hopping by scripted input. Reports the median and 99th percentile frame time
// at the shipped levels and at longer copies of level 5 (its middle lanes repeated), with the frog
// hopping every ten frames and with no input at all. Frame times are the thread's CPU time
// (median_us, p99_us), with wall time beside them. `ns_per_moving_collider` divides the median
// frame by the colliders that moved in a frame (`moving_colliders`, sampled every 60 frames).
// BM_CostPerAddedCollider (after them) divides what the frame grows from the 30- to the 90-lane
// level by the moving colliders it gains, for both inputs, from the runs of this process.
// Each seed is played twice, frame for frame the same play: `max_us` is the slowest frame of all,
// `max_of_best_us` the slowest of each frame's better run, which a moment the machine gave to other
// work does not lift, and `max_of_best_per_median` that over the median.
// BM_SteadyFrameAllocations counts the heap allocations of the 30-lane level's frames after a
// warm-up, until 600 frames without a spawn have run; frames in which an object or component was
// created (a log, a car, an item) are counted apart, as spawning allocates by its nature.
// With FROG_BENCH_TRACE=1 in the environment, each level run prints its slowest frames (with the
// allocations and objects created in each) and the steady-frame count prints each allocation's stack.
//
//   ./build/release/bench_game
//   ./build/release/bench_game --benchmark_filter=Hopping
#include <benchmark/benchmark.h>

#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/LevelCopies.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/testing/World.h"

using Clock = std::chrono::steady_clock;

namespace {
using bench::allocations;
// With FROG_BENCH_TRACE set, the steady-frame count also keeps where each allocation came from
// (fixed storage: recording must not allocate), printed as raw stacks for `nm`/`addr2line`.
constexpr int TracedAllocations = 4096, TracedDepth = 12;
bool tracingAllocations = false;
void* allocationStacks[TracedAllocations][TracedDepth];
int allocationDepths[TracedAllocations];
std::size_t allocationSizes[TracedAllocations];
int tracedAllocations = 0;

void TraceAllocation(std::size_t n) {
    if (tracingAllocations && tracedAllocations < TracedAllocations) {
        tracingAllocations = false;  // backtrace may allocate once itself
        allocationSizes[tracedAllocations] = n;
        allocationDepths[tracedAllocations] = backtrace(allocationStacks[tracedAllocations], TracedDepth);
        ++tracedAllocations;
        tracingAllocations = true;
    }
}
}  // namespace

namespace {

constexpr int FramesPerSeed = 3600;
constexpr int Seeds = 3;
constexpr int PlaysPerSeed = 2;
using bench::HopEvery;
using bench::HopPattern;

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

using bench::ThreadMicros;

struct Sample {
    std::vector<double> frameMicros;  // thread CPU time
    std::vector<double> bestMicros;   // each frame's better play of its seed
    std::vector<double> wallMicros;
    std::vector<double> movingColliders;  // per sampled frame
    // With FROG_BENCH_TRACE set: what each frame did, to tell what the slowest ones were.
    struct FrameTrace {
        unsigned seed;
        int frame;
        double micros;
        double best;  // the better of the seed's two plays of this frame
        bool firstPlay;
        unsigned long long allocations, created;
        bool restarted;
    };
    std::vector<FrameTrace> trace;
    std::size_t objects = 0;
    int restarts = 0;
};

// The world positions of the colliders in play, to tell which moved over a frame.
void ColliderPositions(std::unordered_map<const engine::Collider*, engine::Vector3>& out) {
    out.clear();
    for (engine::Collider* c : engine::FindObjectsOfType<engine::Collider>())
        if (c->enabled()) out[c] = c->transform().position();
}

std::size_t MovedSince(const std::unordered_map<const engine::Collider*, engine::Vector3>& before) {
    std::size_t moved = 0;
    for (engine::Collider* c : engine::FindObjectsOfType<engine::Collider>()) {
        auto it = before.find(c);
        if (it == before.end() || !c->enabled()) continue;
        const engine::Vector3 p = c->transform().position();
        if (p.x != it->second.x || p.y != it->second.y || p.z != it->second.z) ++moved;
    }
    return moved;
}

// One seed: a fresh game on a fresh copy of the content, `FramesPerSeed` timed frames; `work`
// gets, per frame, what was created in it, which tells two plays of one seed are the same play.
void RunSeed(const LevelCase& level, bool hopping, unsigned seed, Sample& out, std::vector<unsigned long long>& work) {
    engine::testing::World world(seed);
    bench::OpenLevelCopy(world, level.levelIndex, level.lanes);
    out.objects = std::max(out.objects, world.runtime().Objects().size());

    bench::ScriptedHops hops;
    std::unordered_map<const engine::Collider*, engine::Vector3> positions;
    const bool tracing = std::getenv("FROG_BENCH_TRACE") != nullptr;
    for (int f = 0; f < FramesPerSeed; ++f) {
        bool restarted = false;
        if (bench::LevelOver()) {
            restarted = true;
            // The level ended (lives lost or goal reached): start it again, untimed.
            hops.LetGo(world);
            bench::StartLevel(world, level.levelIndex);
            ++out.restarts;
        }
        if (hopping) hops.Before(world, f);
        const bool sampled = f % 60 == 30;
        if (sampled) ColliderPositions(positions);
        const unsigned long long created = world.runtime().CreatedCount();
        const unsigned long long allocated = allocations.load();
        const double c0 = ThreadMicros();
        const auto t0 = Clock::now();
        world.Frame();
        const auto t1 = Clock::now();
        const double c1 = ThreadMicros();
        out.frameMicros.push_back(c1 - c0);
        work.push_back(world.runtime().CreatedCount() - created);
        if (tracing)
            out.trace.push_back({seed, f, c1 - c0, c1 - c0, true, allocations.load() - allocated,
                                 world.runtime().CreatedCount() - created, restarted});
        out.wallMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        if (sampled) out.movingColliders.push_back(static_cast<double>(MovedSince(positions)));
    }
    bench::CloseLevelCopy();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// Median frame (us) and moving colliders of each level run so far, by "level/input".
std::map<std::string, std::pair<double, double>>& Results() {
    static std::map<std::string, std::pair<double, double>> results;
    return results;
}

void BM_GameFrame(benchmark::State& state, const LevelCase& level, bool hopping) {
    engine::Log::SetQuiet(true);
    Sample sample;
    bool samePlays = true;
    for (auto _ : state) {
        for (int s = 0; s < Seeds; ++s) {
            std::vector<unsigned long long> work[PlaysPerSeed];
            const std::size_t first = sample.frameMicros.size();
            for (int play = 0; play < PlaysPerSeed; ++play) RunSeed(level, hopping, 1000 + 17 * s, sample, work[play]);
            for (int play = 1; play < PlaysPerSeed; ++play) samePlays = samePlays && work[play] == work[0];
            for (std::size_t f = 0; f < work[0].size(); ++f) {
                double best = sample.frameMicros[first + f];
                for (int play = 1; play < PlaysPerSeed; ++play)
                    best = std::min(best, sample.frameMicros[first + play * work[0].size() + f]);
                sample.bestMicros.push_back(best);
            }
        }
    }
    if (!samePlays) state.SkipWithError("the two plays of a seed differ: the best of them is no frame's own time");
    const double median = Percentile(sample.frameMicros, 0.5);
    double moving = 0;
    for (double m : sample.movingColliders) moving += m;
    if (!sample.movingColliders.empty()) moving /= static_cast<double>(sample.movingColliders.size());
    state.counters["median_us"] = median;
    state.counters["moving_colliders"] = moving;
    state.counters["ns_per_moving_collider"] = moving > 0 ? median * 1000.0 / moving : 0;
    Results()[std::string(level.name) + (hopping ? "/Hopping" : "/NoInput")] = {median, moving};
    state.counters["p99_us"] = Percentile(sample.frameMicros, 0.99);
    state.counters["max_us"] = Percentile(sample.frameMicros, 1.0);
    state.counters["max_of_best_us"] = Percentile(sample.bestMicros, 1.0);
    state.counters["max_of_best_per_median"] = median > 0 ? Percentile(sample.bestMicros, 1.0) / median : 0;
    state.counters["wall_median_us"] = Percentile(sample.wallMicros, 0.5);
    state.counters["wall_p99_us"] = Percentile(sample.wallMicros, 0.99);
    state.counters["objects"] = static_cast<double>(sample.objects);
    state.counters["restarts"] = sample.restarts;
    if (!sample.trace.empty()) {
        // The frames slowest in both plays, then the slowest that created objects (spawning costs
        // by its nature): a frame slow in one play only is the machine.
        const std::size_t frames = sample.bestMicros.size() / Seeds;
        for (std::size_t i = 0; i < sample.trace.size() && frames > 0; ++i) {
            sample.trace[i].best = sample.bestMicros[i / (PlaysPerSeed * frames) * frames + i % frames];
            sample.trace[i].firstPlay = i % (PlaysPerSeed * frames) < frames;
        }
        auto slowest = sample.trace;
        std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.best > b.best; });
        int shown = 0, spawns = 0;
        for (const auto& t : slowest) {
            if (!t.firstPlay) continue;
            const bool spawn = t.created > 0;
            if (shown < 6)
                ++shown;
            else if (spawn && spawns < 2)
                ++spawns;
            else
                continue;
            std::fprintf(stderr,
                         "%s%s seed %u frame %d: %.1f us at best (%.1f this play), %llu allocations, %llu created%s\n",
                         level.name, hopping ? "/Hopping" : "/NoInput", t.seed, t.frame, t.best, t.micros,
                         t.allocations, t.created, t.restarted ? ", after a restart" : "");
        }
    }
}

// Allocations of the frames of a level after a warm-up, until `CountedFrames` frames without a
// spawn have run: left to run with no input, or with the frog hopping every ten frames (the level
// started again, untimed, when it ends). A frame is a spawn frame when it created an object or a
// component (a log, a car, an item, a train); everything else the level does in it, the starts of
// what was made the frame before included, counts as steady. With FROG_BENCH_TRACE the names of
// what the spawn frames made print too, to tell that they are spawns.
void BM_SteadyFrameAllocations(benchmark::State& state, int lanes, bool hopping) {
    engine::Log::SetQuiet(true);
    constexpr int WarmUpFrames = 600;
    constexpr int CountedFrames = 600;
    constexpr int MostFrames = 20 * CountedFrames;
    unsigned long long steadyAllocations = 0, spawnAllocations = 0, worstSteady = 0;
    const bool tracing = std::getenv("FROG_BENCH_TRACE") != nullptr;
    if (tracing) bench::onAllocation = TraceAllocation;
    std::map<std::string, int> made;  // traced: object names made in spawn frames
    int steadyFrames = 0, spawnFrames = 0;
    const engine::BlockPool::Counts poolBefore = engine::BlockPool::Stats();
    for (auto _ : state) {
        engine::testing::World world(1000);
        bench::OpenLevelCopy(world, bench::LongLevelIndex, lanes);
        world.Frames(WarmUpFrames);
        int hop = 0;
        for (int f = 0; f < MostFrames && steadyFrames < CountedFrames; ++f) {
            if (hopping) {
                if (bench::LevelOver()) bench::StartLevel(world, bench::LongLevelIndex);
                if (f % HopEvery == 1) world.input().ReleaseKey(HopPattern[(hop + 5) % 6]);
                if (f % HopEvery == 0) world.input().PressKey(HopPattern[hop++ % 6]);
            }
            const unsigned long long created = world.runtime().CreatedCount();
            const unsigned long long before = allocations.load();
            const int traced = tracedAllocations;
            tracingAllocations = tracing;
            world.Frame();
            tracingAllocations = false;
            const unsigned long long n = allocations.load() - before;
            if (world.runtime().CreatedCount() != created) {
                tracedAllocations = traced;  // spawns are not traced
                ++spawnFrames;
                spawnAllocations += n;
                if (tracing)
                    for (const auto& o : world.runtime().Objects())
                        if (o->Seq() >= created) ++made[o->name()];
            } else {
                ++steadyFrames;
                steadyAllocations += n;
                worstSteady = std::max(worstSteady, n);
            }
        }
        bench::CloseLevelCopy();
    }
    for (int i = 0; i < tracedAllocations; ++i) {
        std::fprintf(stderr, "steady allocation of %zu bytes:\n", allocationSizes[i]);
        backtrace_symbols_fd(allocationStacks[i], allocationDepths[i], 2);
    }
    for (const auto& [name, count] : made) std::fprintf(stderr, "made in spawn frames: %s x%d\n", name.c_str(), count);
    const engine::BlockPool::Counts& pool = engine::BlockPool::Stats();
    state.counters["steady_frames"] = steadyFrames;
    state.counters["allocs_steady"] = static_cast<double>(steadyAllocations);
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0;
    state.counters["allocs_worst_steady_frame"] = static_cast<double>(worstSteady);
    state.counters["spawn_frames"] = spawnFrames;
    state.counters["allocs_per_spawn_frame"] = spawnFrames ? static_cast<double>(spawnAllocations) / spawnFrames : 0.0;
    // Blocks of the pool (routine frames and states, subscriptions) over the whole run: handed out
    // again, and too big for it.
    state.counters["pool_blocks_reused"] = static_cast<double>(pool.taken - poolBefore.taken);
    state.counters["pool_blocks_oversize"] = static_cast<double>(pool.oversize - poolBefore.oversize);
}

void RegisterAll() {
    for (bool hopping : {false, true})
        benchmark::RegisterBenchmark(
            hopping ? "BM_SteadyFrameAllocations/Level5Long30/Hopping" : "BM_SteadyFrameAllocations/Level5Long30",
            [hopping](benchmark::State& st) { BM_SteadyFrameAllocations(st, 30, hopping); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const LevelCase& level : Cases) {
        for (bool hopping : {true, false}) {
            std::string name = std::string("BM_GameFrame/") + level.name + (hopping ? "/Hopping" : "/NoInput");
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&level, hopping](benchmark::State& st) { BM_GameFrame(st, level, hopping); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

void BM_CostPerAddedCollider(benchmark::State& state) {
    for (auto _ : state) {}
    for (const char* input : {"Hopping", "NoInput"}) {
        auto& r = Results();
        auto from = r.find(std::string("Level5Long30/") + input), to = r.find(std::string("Level5Long90/") + input);
        if (from == r.end() || to == r.end() || to->second.second <= from->second.second) continue;
        state.counters[std::string("ns_per_added_collider_") + input] =
            (to->second.first - from->second.first) * 1000.0 / (to->second.second - from->second.second);
    }
}

const bool registered =
    (RegisterAll(),
     benchmark::RegisterBenchmark("BM_CostPerAddedCollider/Level5Long30To90", BM_CostPerAddedCollider)->Iterations(1),
     true);

}  // namespace
