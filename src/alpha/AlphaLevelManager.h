#pragma once
#include "src/gameflow/LevelManager.h"

namespace Brio::Alpha {

// This game's level flow: the lanes are generated, the start is reported, the state goes to Play.
class AlphaLevelManager : public LevelManager {
public:
    bool CheckLevelCompletion() override;
    void LevelCompleted() override;
    void LevelFailed() override;
    void Setup() override;
    void LevelPaused(bool isPaused) override;

protected:
    void Awake() override;
};

}  // namespace Brio::Alpha
