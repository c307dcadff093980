#pragma once
#include "engine/tweening/Ease.h"

// How a piece flies into a tray slot.
struct MovementTweenSettings {
    float moveDuration = 0;  // seconds
    engine::Ease moveEase = engine::Ease::Unset;
};
