#pragma once
#include <cstdint>
#include <string>

#include "src/gameflow/CurrentLevelData.h"
#include "src/gameflow/GameModeLevelsContainer.h"

namespace Brio::GameModes {

// The level sequence of the selected game mode and its saved progress.
class LevelsSystem {
public:
    // Reads the progress record of the container, or starts a fresh one (also when the file is damaged).
    // Stored indices outside the level list are brought back into it.
    void Init(const GameModeLevelsContainer* targetLevelsContainer);
    std::string SavePath(const std::string& dataName) const;
    void SaveCurrentLevelData();

    std::int32_t LevelIndex() const { return _currentLevelData._levelIndex; }
    std::int32_t HighestLevelIndex() const { return _currentLevelData._highestLevelIndex; }
    std::int32_t ShownLevelIndex() const { return _currentLevelData._shownLevelIndex; }
    void SetCurrentLevelIndex(std::int32_t currentLevel) { _currentLevelData._levelIndex = currentLevel; }
    void SetHighestLevelIndex(std::int32_t highestLevel) { _currentLevelData._highestLevelIndex = highestLevel; }
    void SetShownLevelIndex(std::int32_t shownLevel) { _currentLevelData._shownLevelIndex = shownLevel; }

    // The level at the current index; nothing (and an error) when the index is outside the list.
    const Brio::GameLevels::GameLevelData* CurrentLevel() const;
    const GameModeLevelsContainer* Container() const { return levelsContainer; }

    // Loads the active scene again by its build index.
    void Reload();
    void IncreaseGameLevelIndex();

    void StartEvent();
    void CompleteEvent();
    void FailEvent();
    void CustomEvents(const std::string& id);

    CurrentLevelData _currentLevelData;

private:
    std::string ContainerName() const;
    // Brings loaded indices that lie outside the level list back into it, reporting what changed.
    void MendIndices(const std::string& path);
    const GameModeLevelsContainer* levelsContainer = nullptr;
};

}  // namespace Brio::GameModes
