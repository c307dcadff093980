/*
 * Lets three keys drive one task slot, so that starting, replacing and stopping a tween can be
 * tried by hand.
 */
#include "src/tween/TaskTest.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "src/tween/Animate.h"
#include "src/tween/TaskExtensions.h"

using namespace Brio::Tween;

void TaskTest::Start() { teste = Task(); }

void TaskTest::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        teste = Animate::MoveY(transform(), 2, 4, Easing::Type::Linear);
        teste.OnTick().Subscribe(this, [this](float t) { DebugMessage(t); });
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Y))
        TaskExtensions::ResetAndStart(teste, Animate::Scale(transform(), engine::Vector3{2, 2, 2}, 4,
                                                            Easing::Type::Linear, Mode::Time));
    if (engine::Input::GetKeyDown(engine::KeyCode::U)) teste.Stop();
}

void TaskTest::DebugMessage(float t) {
    // The argument is the elapsed time, so past 3 this logs on each further tick rather than once;
    // exactly 3 logs nothing.
    if (t > 3) engine::Log::Info("3 SECOND HAS PASSED");
}
