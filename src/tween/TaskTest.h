#pragma once
#include "engine/core/Component.h"
#include "src/tween/Task.h"

// Sample: T moves up and logs ticks past three seconds, Y swaps in a scale tween, U stops.
class TaskTest : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void DebugMessage(float t);

private:
    Brio::Tween::Task teste;
};
