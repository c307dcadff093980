// The routine scheduler's own cost: 10,000 routines on 1,000 hosts, each resumed once a frame (a
// log's drift), or each checked and put back (a timed wait not yet due), and routines started and
// ended. Besides the time per resume, each reports the heap allocations a frame (or a start) makes,
// counted by this program's own operator new.
//
//   ./build/release/bench_routines
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"

using bench::allocations;

using namespace engine;

namespace {

constexpr int Routines = 10000;
constexpr int Hosts = 1000;

struct Host : Component {};

// What a log's drift does with its frame: a little work, then a frame's wait.
Routine EveryFrame(long long& sum) {
    for (;;) {
        ++sum;
        co_yield NextFrame();
    }
}

Routine Timed(long long& sum) {
    for (;;) {
        ++sum;
        co_yield Seconds(1e9);
    }
}

std::vector<Host*> MakeHosts() {
    std::vector<Host*> hosts;
    for (int i = 0; i < Hosts; ++i) hosts.push_back(GameObject::Create("host")->AddComponent<Host>());
    return hosts;
}

void Report(benchmark::State& state, unsigned long long allocated, int perFrame) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    state.counters["ns_per_routine"] =
        benchmark::Counter(frames * perFrame, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RoutinesResumedEveryFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    auto hosts = MakeHosts();
    long long sum = 0;
    for (int i = 0; i < Routines; ++i) hosts[i % Hosts]->StartCoroutine(EveryFrame(sum));
    Loop::Frame(1.0f / 60.0f);
    const unsigned long long before = allocations.load();
    for (auto _ : state) Loop::Frame(1.0f / 60.0f);
    Report(state, allocations.load() - before, Routines);
    benchmark::DoNotOptimize(sum);
    if (sum != static_cast<long long>(Routines) * (static_cast<long long>(state.iterations()) + 2))
        state.SkipWithError("a routine missed a frame or ran twice");
}
BENCHMARK(BM_RoutinesResumedEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_RoutinesWaitingTimeNotYetDue(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    auto hosts = MakeHosts();
    long long sum = 0;
    for (int i = 0; i < Routines; ++i) hosts[i % Hosts]->StartCoroutine(Timed(sum));
    Loop::Frame(1.0f / 60.0f);
    const unsigned long long before = allocations.load();
    for (auto _ : state) Loop::Frame(1.0f / 60.0f);
    Report(state, allocations.load() - before, Routines);
    if (sum != Routines) state.SkipWithError("a timed wait ended early");
}
BENCHMARK(BM_RoutinesWaitingTimeNotYetDue)->Unit(benchmark::kMicrosecond);

// Each frame, every host starts one routine that waits a frame and ends: a start, a resume and an
// end per routine.
void BM_RoutinesStartedAndEnded(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    auto hosts = MakeHosts();
    auto once = []() -> Routine { co_yield NextFrame(); };
    auto frame = [&] {
        for (Host* h : hosts) h->StartCoroutine(once());
        Loop::Frame(1.0f / 60.0f);
    };
    frame();
    frame();
    const unsigned long long before = allocations.load();
    for (auto _ : state) frame();
    Report(state, allocations.load() - before, Hosts);
}
BENCHMARK(BM_RoutinesStartedAndEnded)->Unit(benchmark::kMicrosecond);

}  // namespace
