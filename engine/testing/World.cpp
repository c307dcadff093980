#include "engine/testing/World.h"

#include <atomic>
#include <unistd.h>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/device/Devices.h"
#include "engine/store/DataFolder.h"

namespace engine::testing {

World::World(std::uint32_t seed) {
    static std::atomic<int> counter{0};
    dataPath = std::filesystem::temp_directory_path() /
               ("frog-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataPath);
    std::filesystem::create_directories(dataPath);
    DataFolder::SetOverride(dataPath.string());
    Random::InitState(seed);
    utcNow = Clock::TimePoint(std::chrono::seconds(DefaultUtcSeconds));
    Clock::SetUtcNow([this] { return utcNow; });
    Clock::SetLocalOffset(0);
    Devices::InstallRecording();
    rt = std::make_unique<Runtime>();
}

World::~World() {
    rt.reset();
    Devices::Reset();
    Clock::Reset();
    DataFolder::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataPath, ec);
}

void World::Frame(float dt) { Loop::Frame(dt); }

void World::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Loop::Frame(dt);
}

void World::Seconds(float seconds, float dt) {
    const double end = rt->time.unscaledTime + seconds - 1e-6;
    while (rt->time.unscaledTime < end) Loop::Frame(dt);
}

}  // namespace engine::testing
