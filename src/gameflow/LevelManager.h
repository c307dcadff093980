#pragma once
#include "engine/core/Object.h"
#include "src/foundation/SceneSingleton.h"

namespace engine {
class Transform;
}
namespace Brio::GameLevels {
class GameLevelData;
}

// The framework's level flow in the game scene: loads the current level's data, then sets it up.
class LevelManager : public SceneSingleton<LevelManager> {
public:
    engine::Ref<engine::Transform> currentBgImage;

    virtual bool CheckLevelCompletion() = 0;
    virtual void LevelCompleted() = 0;
    virtual void LevelFailed() = 0;
    virtual void Setup() = 0;
    virtual void LevelPaused(bool isPaused) = 0;
    virtual void LoadLevel();

    // The level at the current index of the selected mode; nothing when there is none.
    const Brio::GameLevels::GameLevelData* CurrentLevel() const;
    void Init();
};
