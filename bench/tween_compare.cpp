// The same load on three tween engines in one run: the framework's (src/tween), the engine
// layer's (engine/tweening) and tweeny, a lean header-only tween library (Debian's libtweeny-dev).
// 10,000 float tweens into a float each, and 10,000 position tweens into transforms, one step of
// 20 ms per iteration. Each case reports the time per tween and step (time_per_tween, in seconds) and the heap
// bytes each running tween holds (bytes_per_tween).
//
//   ./build/release/bench_tween_compare
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tweening/Tweens.h"
#include "src/tween/Animate.h"
#include "src/tween/ValueTween.h"

#if __has_include(<tweeny/tweeny.h>)
#include <tweeny/tweeny.h>
#define FROG_HAS_TWEENY 1
#endif

// Live heap bytes, to read what a running tween holds.
namespace {
long long liveBytes = 0;
}  // namespace

// Kept out of line: inlined into a container's deallocate, g++ pairs the free() below with the
// operator new it sees there and stops the build under -Werror=mismatched-new-delete (at -O2 -g).
[[gnu::noinline]] void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    liveBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (!p) return;
    liveBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

using namespace engine;

namespace {

constexpr int Count = 10000;
constexpr float Step = 0.02f;
constexpr float Long = 1e6f;  // none ends while measured

void Report(benchmark::State& state, long long bytes) {
    state.counters["time_per_tween"] = benchmark::Counter(
        static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_tween"] = static_cast<double>(bytes) / Count;
}

std::vector<Transform*> MakeTargets() {
    std::vector<Transform*> out;
    out.reserve(Count);
    for (int i = 0; i < Count; ++i) out.push_back(&GameObject::Create("t")->transform());
    return out;
}

// ---- the framework's tweens: one fixed step per frame ----

void BM_FrameworkFloat(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    Time::SetFixedDeltaTime(Step);
    std::vector<float> sinks(Count);
    std::vector<Brio::Tween::Task> tasks;
    tasks.reserve(Count);
    Loop::Frame(Step);
    const long long before = liveBytes;
    for (int i = 0; i < Count; ++i) {
        float* sink = &sinks[i];
        tasks.push_back(Brio::Tween::StartValueTween<float>(0, 1, Long, Brio::Tween::Easing::Type::QuadraticInOut,
                                                            [sink](float v) { *sink = v; }, {}));
    }
    Loop::Frame(Step);  // the deferred starts
    Loop::Frame(Step);
    const long long held = liveBytes - before;
    for (auto _ : state) Loop::Frame(Step);
    benchmark::DoNotOptimize(sinks.data());
    Report(state, held);
}
BENCHMARK(BM_FrameworkFloat)->Unit(benchmark::kMicrosecond);

void BM_FrameworkPosition(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    Time::SetFixedDeltaTime(Step);
    std::vector<Transform*> targets = MakeTargets();
    std::vector<Brio::Tween::Task> tasks;
    tasks.reserve(Count);
    Loop::Frame(Step);
    const long long before = liveBytes;
    for (int i = 0; i < Count; ++i)
        tasks.push_back(Brio::Tween::Animate::Move(*targets[i], Vector3{0, 0, 0}, Vector3{10, 5, 1}, Long,
                                                   Brio::Tween::Easing::Type::QuadraticInOut));
    Loop::Frame(Step);
    Loop::Frame(Step);
    const long long held = liveBytes - before;
    for (auto _ : state) Loop::Frame(Step);
    Report(state, held);
}
BENCHMARK(BM_FrameworkPosition)->Unit(benchmark::kMicrosecond);

// ---- the engine layer's tweens: one frame of 20 ms ----

void BM_EngineFloat(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    std::vector<float> sinks(Count);
    Loop::Frame(Step);
    const long long before = liveBytes;
    for (int i = 0; i < Count; ++i) {
        float* sink = &sinks[i];
        Tweens::Float(0, 1, Long, [sink](float v) { *sink = v; }).SetEase(Ease::InOutQuad);
    }
    Loop::Frame(Step);
    const long long held = liveBytes - before;
    for (auto _ : state) Loop::Frame(Step);
    benchmark::DoNotOptimize(sinks.data());
    Report(state, held);
}
BENCHMARK(BM_EngineFloat)->Unit(benchmark::kMicrosecond);

void BM_EnginePosition(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    std::vector<Transform*> targets = MakeTargets();
    Loop::Frame(Step);
    const long long before = liveBytes;
    for (int i = 0; i < Count; ++i) Tweens::Move(*targets[i], Vector3{10, 5, 1}, Long).SetEase(Ease::InOutQuad);
    Loop::Frame(Step);
    const long long held = liveBytes - before;
    for (auto _ : state) Loop::Frame(Step);
    Report(state, held);
}
BENCHMARK(BM_EnginePosition)->Unit(benchmark::kMicrosecond);

// ---- the same frames with no tweens: what the frame itself costs ----

void BM_FrameNoTweens(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    Time::SetFixedDeltaTime(Step);
    std::vector<Transform*> targets = MakeTargets();
    Loop::Frame(Step);
    for (auto _ : state) Loop::Frame(Step);
    Report(state, 0);
}
BENCHMARK(BM_FrameNoTweens)->Unit(benchmark::kMicrosecond);

#ifdef FROG_HAS_TWEENY
// ---- tweeny: each tween stepped by hand, its value written where ours write theirs ----

constexpr int StepMs = 20;
constexpr int LongMs = 1000000000;

void BM_TweenyFloat(benchmark::State& state) {
    std::vector<float> sinks(Count);
    const long long before = liveBytes;
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(Count);
    for (int i = 0; i < Count; ++i)
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(LongMs).via(tweeny::easing::quadraticInOut));
    const long long held = liveBytes - before;
    for (auto _ : state)
        for (int i = 0; i < Count; ++i) sinks[i] = tweens[i].step(StepMs);
    benchmark::DoNotOptimize(sinks.data());
    Report(state, held);
}
BENCHMARK(BM_TweenyFloat)->Unit(benchmark::kMicrosecond);

void BM_TweenyPosition(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    std::vector<Transform*> targets = MakeTargets();
    Loop::Frame(Step);
    const long long before = liveBytes;
    std::vector<tweeny::tween<float, float, float>> tweens;
    tweens.reserve(Count);
    for (int i = 0; i < Count; ++i)
        tweens.push_back(
            tweeny::from(0.0f, 0.0f, 0.0f).to(10.0f, 5.0f, 1.0f).during(LongMs).via(tweeny::easing::quadraticInOut));
    const long long held = liveBytes - before;
    for (auto _ : state) {
        for (int i = 0; i < Count; ++i) {
            const auto v = tweens[i].step(StepMs);
            targets[i]->SetPosition({v[0], v[1], v[2]});
        }
        Loop::Frame(Step);  // the same frame ours run in, so the comparison holds the frame's cost
    }
    Report(state, held);
}
BENCHMARK(BM_TweenyPosition)->Unit(benchmark::kMicrosecond);
#else
void BM_TweenyMissing(benchmark::State& state) {
    for (auto _ : state) {}
    state.SkipWithError("tweeny is not installed (libtweeny-dev; scripts/setup.sh installs it): comparison skipped");
}
BENCHMARK(BM_TweenyMissing);
#endif

}  // namespace
