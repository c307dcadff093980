// The cost of the platform tweens in a frame: 1,000 running tweens of the kinds the game uses.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/tweening/Tweens.h"

using namespace engine;

namespace {

// Long enough that none ends while the benchmark runs.
constexpr float Forever = 1e6f;

void StartMix(int count) {
    for (int i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("t")->transform();
        switch (i % 5) {
            case 0: Tweens::LocalMove(t, {1, 2, 3}, Forever); break;
            case 1: Tweens::LocalRotate(t, Vector3{0, 180, 0}, Forever).SetEase(Ease::OutBack); break;
            case 2: Tweens::LocalJump(t, {0, 0, 5}, 1, 1, Forever); break;
            case 3: Tweens::Scale(t, 2, Forever).SetEase(Ease::OutExpo); break;
            default: Tweens::Float(0, 1, Forever, [](float v) { benchmark::DoNotOptimize(v); }).SetLink(t); break;
        }
    }
}

void BM_FrameWith1000RunningTweens(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    StartMix(1000);
    for (auto _ : state) Loop::Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000RunningTweens)->Unit(benchmark::kMicrosecond);

// The same frame without tweens, to read the tweens' share.
void BM_FrameWith1000ObjectsNoTweens(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    for (int i = 0; i < 1000; ++i) GameObject::Create("t");
    for (auto _ : state) Loop::Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith1000ObjectsNoTweens)->Unit(benchmark::kMicrosecond);

// Churn: 100 short hops started every frame, each ending after 6 frames (about 600 running).
void BM_FrameStartingAndEndingHops(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    std::vector<Transform*> frogs;
    for (int i = 0; i < 100; ++i) frogs.push_back(&GameObject::Create("frog")->transform());
    int done = 0;
    for (auto _ : state) {
        for (Transform* f : frogs) Tweens::LocalMove(*f, {1, 0, 0}, 0.1f).OnComplete([&done] { ++done; });
        Loop::Frame(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_FrameStartingAndEndingHops)->Unit(benchmark::kMicrosecond);

}  // namespace
