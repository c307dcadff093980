// The cost of the frame loop itself: many updating objects, routines and delayed calls.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

struct Ticker : Component {
    int ticks = 0;
    // InvokeRepeating looks the method up by this name, so the string must match the one passed in
    // the benchmark.
    void Awake() override { BindMethod("Tick", [this] { ++ticks; }); }
};

// Never finishes, so the number of live routines stays constant while frames are measured.
Routine Forever() {
    for (;;) co_yield NextFrame();
}

void BM_FrameWithObjectsRoutinesInvokes(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    for (int i = 0; i < 2000; ++i) GameObject::Create("s")->AddComponent<Spinner>();
    for (int i = 0; i < 500; ++i) {
        auto* t = GameObject::Create("t")->AddComponent<Ticker>();
        t->StartCoroutine(Forever());
        // At 60 frames a second, 0.05 s is three frames, so the calls come due in about one frame
        // of three.
        t->InvokeRepeating("Tick", 0.0f, 0.05f);
    }
    for (auto _ : state) Loop::Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithObjectsRoutinesInvokes)->Unit(benchmark::kMicrosecond);

void BM_StartAndFinishRoutines(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    auto* host = GameObject::Create("h")->AddComponent<Spinner>();
    auto once = []() -> Routine { co_yield NextFrame(); };
    // Each routine waits for one frame, so the single Loop::Frame lets the batch finish and
    // routines don't pile up from one iteration to the next.
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) host->StartCoroutine(once());
        Loop::Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_StartAndFinishRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
