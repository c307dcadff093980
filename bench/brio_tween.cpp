// The framework's own tween engine: many tweens running at once, measured per fixed step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/tween/Animate.h"

using namespace engine;
using namespace Brio::Tween;

namespace {

constexpr float Step = 0.02f;

// Frames one fixed step long, so each iteration is exactly one fixed step of every tween.
void BM_TenThousandTweensPerFixedStep(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    Time::SetFixedDeltaTime(Step);
    const int count = static_cast<int>(state.range(0));
    std::vector<Task> tasks;
    tasks.reserve(count);
    for (int i = 0; i < count; ++i) {
        Transform& tr = GameObject::Create("t")->transform();
        // Long enough that none ends while measured; a mix of curves and kinds.
        if (i % 2 == 0)
            tasks.push_back(Animate::Move(tr, Vector3{0, 0, 0}, Vector3{10, 5, 1}, 1e6f, Easing::Type::QuadraticInOut));
        else
            tasks.push_back(Animate::MoveY(tr, 3, 1e6f, Easing::Type::BounceOut));
    }
    Loop::Frame(Step);  // the deferred starts
    for (auto _ : state) Loop::Frame(Step);
    state.counters["tweens"] = count;
}
BENCHMARK(BM_TenThousandTweensPerFixedStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with a tick subscriber on every task.
void BM_TenThousandTweensWithTickListeners(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    Time::SetFixedDeltaTime(Step);
    std::vector<Task> tasks;
    float sink = 0;
    for (int i = 0; i < 10000; ++i) {
        Transform& tr = GameObject::Create("t")->transform();
        tasks.push_back(Animate::MoveX(tr, 5, 1e6f, Easing::Type::SineOut));
        tasks.back().OnTick().Subscribe([&sink](float t) { sink += t; });
    }
    Loop::Frame(Step);
    for (auto _ : state) Loop::Frame(Step);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TenThousandTweensWithTickListeners)->Unit(benchmark::kMicrosecond);

// Creating and finishing tweens: 1,000 zero-length tweens per frame.
void BM_ThousandShortTweensPerFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    Time::SetFixedDeltaTime(Step);
    Transform& tr = GameObject::Create("t")->transform();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) Animate::MoveZ(tr, static_cast<float>(i), 0.0f);
        Loop::Frame(Step);
    }
}
BENCHMARK(BM_ThousandShortTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
