/*
 * Points the engine's static services at test versions, then drives frames through Loop::Frame.
 * The constructor sets the folder, seed, clocks and devices before it creates the runtime, and the
 * destructor takes the runtime down before resetting them. The gesture methods change the scripted
 * input and then step frames so that the change is seen.
 */
#include "engine/testing/World.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/device/Devices.h"
#include "engine/input/Input.h"
#include "engine/store/DataFolder.h"

namespace engine::testing {

World::World(std::uint32_t seed) {
    static std::atomic<int> counter{0};
    // The process id and counter keep worlds apart; remove_all clears what an earlier process with
    // the same id left behind.
    dataPath = std::filesystem::temp_directory_path() /
               ("frog-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataPath);
    std::filesystem::create_directories(dataPath);
    DataFolder::SetOverride(dataPath.string());
    Random::InitState(seed);
    utcNow = Clock::TimePoint(std::chrono::seconds(DefaultUtcSeconds));
    // Reads utcNow through this, so the clock must be reset before the world is gone.
    Clock::SetUtcNow([this] { return utcNow; });
    Clock::SetLocalOffset(0);
    // The tick count seeds some shuffles; it follows the world's own time so runs repeat.
    Clock::SetTickCount([this] { return 1000 + static_cast<std::int64_t>(rt ? rt->time.realtime * 1000.0 : 0.0); });
    Devices::InstallRecording();
    rt = std::make_unique<Runtime>();
    auto source = std::make_unique<ScriptedInput>();
    scripted = source.get();
    Input::SetSource(std::move(source));
}

World::~World() {
    rt.reset();
    Devices::Reset();
    Clock::Reset();
    DataFolder::Reset();
    // With an error code, a failed cleanup does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataPath, ec);
}

void World::Frame(float dt) { Loop::Frame(dt); }

void World::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Loop::Frame(dt);
}

void World::Key(KeyCode key, int frames) {
    scripted->PressKey(key);
    Frames(std::max(frames, 1));
    scripted->ReleaseKey(key);
    Frame();
}

void World::Tap(Vector2 point, int fingerId) {
    scripted->TouchDown(fingerId, point);
    Frame();
    scripted->TouchUp(fingerId);
    Frame();
}

void World::Swipe(Vector2 from, Vector2 to, int frames, int fingerId) {
    // At least 2, since t divides by frames - 1. Five frames give t = 0, 0.25, 0.5, 0.75 and 1.
    frames = std::max(frames, 2);
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames - 1);
        scripted->TouchDown(fingerId, Vector2::Lerp(from, to, t));
        Frame();
    }
    scripted->TouchUp(fingerId);
    Frame();
}

void World::Seconds(float seconds, float dt) {
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    const double end = rt->time.unscaledTime + seconds - 1e-6;
    while (rt->time.unscaledTime < end) Loop::Frame(dt);
}

}  // namespace engine::testing
