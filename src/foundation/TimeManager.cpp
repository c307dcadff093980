#include "src/foundation/TimeManager.h"

#include "engine/core/Time.h"
#include "src/foundation/StaticCoroutine.h"

engine::RoutineHandle TimeManager::Wait(float seconds) { return StaticCoroutine::Start(WaitRoutine(seconds)); }

engine::RoutineHandle TimeManager::WaitFixed(float seconds) {
    return StaticCoroutine::Start(WaitFixedDeltaRoutine(seconds));
}

engine::Routine TimeManager::WaitRoutine(float seconds) {
    float t = 0;
    while (t < seconds) {
        co_yield engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}

engine::Routine TimeManager::WaitFixedDeltaRoutine(float seconds) {
    float t = 0;
    while (t < seconds) {
        co_yield engine::NextFixedStep();
        t += engine::Time::FixedDeltaTime();
    }
}
