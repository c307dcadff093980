#pragma once
#include "src/foundation/SceneSingleton.h"

// Developer control of the game's time scale: up and down arrows step it by 0.1, right arrow
// puts it back to 1. The cheat menu drives it too.
class GameSpeedController : public SceneSingleton<GameSpeedController> {
public:
    static constexpr float MaxTimeScale = 100;

    // The new scale is kept within [0, MaxTimeScale]: the engine takes no scale outside it.
    void AdjustTimeScale(float amountAdjust);
    void SetBackToDefault();

protected:
    void Update() override;
};
