#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"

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

    // Scripted input. Press, Release, Move and Touch change what the next frames see; Key, Tap and
    // Swipe also run the frames of the gesture, ending with the frame that reports the release.
    ScriptedInput& input() { return *scripted; }
    void PressKey(KeyCode key) { scripted->PressKey(key); }
    void ReleaseKey(KeyCode key) { scripted->ReleaseKey(key); }
    // Holds the key for `frames` frames, then runs one frame with it released.
    void Key(KeyCode key, int frames = 1);
    void PressMouse(int button = 0) { scripted->PressMouse(button); }
    void ReleaseMouse(int button = 0) { scripted->ReleaseMouse(button); }
    void MoveMouse(Vector2 position) { scripted->MoveMouse(position); }
    void TouchDown(Vector2 position, int fingerId = 0) { scripted->TouchDown(fingerId, position); }
    void TouchMove(Vector2 position, int fingerId = 0) { scripted->TouchMove(fingerId, position); }
    void TouchUp(int fingerId = 0) { scripted->TouchUp(fingerId); }
    // One frame down at the point, then the frame that reports the lift.
    void Tap(Vector2 point, int fingerId = 0);
    // The finger is down for `frames` frames (at least 2), moving evenly from `from` to `to`,
    // then lifts at `to` in one more frame.
    void Swipe(Vector2 from, Vector2 to, int frames = 5, int fingerId = 0);

private:
    ScriptedInput* scripted = nullptr;
    std::unique_ptr<Runtime> rt;
    std::filesystem::path dataPath;
    Clock::TimePoint utcNow;
};

}  // namespace engine::testing
