/*
 * Changes the engine's time scale from the arrow keys or from calls by other code, and logs each
 * change. No copy of the scale is kept here: a step starts from the value engine::Time holds at
 * that moment, whoever set it.
 */
#include "src/cheats/GameSpeedController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/foundation/DebugsController.h"

using Brio::DebugsController::DebugType;

void GameSpeedController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow)) AdjustTimeScale(0.1f);
    if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow)) AdjustTimeScale(-0.1f);
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) SetBackToDefault();
}

void GameSpeedController::AdjustTimeScale(float amountAdjust) {
    // Steps add in single precision, so ten decreases from 1 land just below 0: that is 0.
    float scale = engine::Time::TimeScale() + amountAdjust;
    // The negated test also turns NaN into 0, which a plain `scale <= 0` would let through.
    if (!(scale > 0)) scale = 0;
    // Near the top a step is cut short: 99.95 plus 0.1 gives 100.
    scale = std::min(scale, MaxTimeScale);
    engine::Time::SetTimeScale(scale);
    Brio::DebugsController::Send(engine::Format("Adjusted Time scale to {0}", engine::Time::TimeScale()),
                                 DebugType::Normal);
}

void GameSpeedController::SetBackToDefault() {
    engine::Time::SetTimeScale(1);
    Brio::DebugsController::Send("Adjusted Time scale back to default.", DebugType::Normal);
}
