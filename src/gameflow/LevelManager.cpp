#include "src/gameflow/LevelManager.h"

#include "engine/core/Log.h"
#include "src/gameflow/GameLevelData.h"
#include "src/gameflow/GameModeProvider.h"

using Brio::GameModes::GameModeProvider;

const Brio::GameLevels::GameLevelData* LevelManager::CurrentLevel() const {
    GameModeProvider* provider = GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentLevelsSystem) return nullptr;
    return provider->CurrentLevelsSystem->CurrentLevel();
}

void LevelManager::Init() { LoadLevel(); }

void LevelManager::LoadLevel() {
    // A level list entry without data still starts the level: the lanes are the level.
    if (const Brio::GameLevels::GameLevelData* level = CurrentLevel())
        level->LoadData();
    else
        engine::Log::Warning("The current level has no level data; starting it without.");
    Setup();
}
