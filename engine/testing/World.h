#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace engine::testing {

// A fresh, deterministic engine for one test: its own runtime, a temporary data folder, a seeded
// random source, fixed clocks and a frame stepper. Everything is undone when it goes away.
class World {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    // 2026-01-01T12:00:00Z by default.
    static constexpr std::int64_t DefaultUtcSeconds = 1767268800;

    explicit World(std::uint32_t seed = 12345);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& runtime() { return *rt; }
    const std::filesystem::path& DataPath() const { return dataPath; }

    void Frame(float dt = FrameTime);
    void Frames(int n, float dt = FrameTime);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void Seconds(float seconds, float dt = FrameTime);

    // The fixed UTC clock; it does not move with frames unless told to.
    void SetUtcNow(Clock::TimePoint t) { utcNow = t; }
    void AdvanceClock(std::chrono::seconds s) { utcNow += s; }
    Clock::TimePoint UtcNow() const { return utcNow; }

private:
    std::unique_ptr<Runtime> rt;
    std::filesystem::path dataPath;
    Clock::TimePoint utcNow;
};

}  // namespace engine::testing
