#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/World.h"
#include "src/tween/Task.h"

// A world whose frames are exactly one fixed step long, so Step(n) runs n fixed steps, and a
// recorder of a task's notifications.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float H = 0.02f;

    TweenTest() {
        engine::Log::SetQuiet(true);
        engine::Time::SetFixedDeltaTime(H);
    }
    ~TweenTest() override { engine::Log::SetQuiet(false); }

    void Step(int n = 1) { world.Frames(n, H); }
    // One fixed-step frame with the key down; the next frame reports it up.
    void Tap(engine::KeyCode key) {
        world.PressKey(key);
        Step();
        world.ReleaseKey(key);
    }
    // Fixed steps after the deferred start until a tween of `d` seconds applies its end value.
    static int StepsFor(float d) {
        int n = 0;
        for (float t = 0; t < d; t += H) ++n;
        return n;
    }

    void Record(const Brio::Tween::Task& task) {
        task.OnComplete().Subscribe([this] { events.push_back("complete"); });
        task.Finished().Subscribe([this](bool manual) { events.push_back(manual ? "finished:manual" : "finished"); });
        task.OnTick().Subscribe([this](float t) { ticks.push_back(t); });
    }

    engine::testing::World world;
    engine::LogCapture log;
    std::vector<std::string> events;
    std::vector<float> ticks;
};
