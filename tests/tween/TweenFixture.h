#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "src/tween/Task.h"

// A world whose frames are exactly one fixed step long, so Step(n) runs n fixed steps, and a
// recorder of a task's notifications.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float H = 0.02f;

    TweenTest() { engine::Time::SetFixedDeltaTime(H); }

    void Step(int n = 1) { world.Frames(n, H); }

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
