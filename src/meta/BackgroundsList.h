#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "src/meta/Background.h"

// A theme in the level schedule.
struct Backgrounds {
    Background* background = nullptr;
    int numberOfLevels = 0;  // levels played with it
    int levelToChange = 0;   // the level at which the schedule leaves it (UpdateLevelsToChange)
};

// The theme cycle, and a schedule of themes by level.
class BackgroundsList {
public:
    std::vector<Backgrounds> backgrounds;

    void UpdateLevelsToChange(int currentLevel);
    // (theme, numberOfLevels, levelToChange) of the entry the level is in; (nullptr, 0, 0) past the end.
    std::tuple<Background*, int, int> GetCurrentBackground(int currentLevel) const;
    // (theme, levelToChange) of the entry after the level's; entry 0 after the last; (nullptr, 0) when empty.
    std::pair<Background*, int> GetNextBackground(int currentLevel) const;
    int NumberOfLevelsWithBackground() const;

private:
    void ChainLevels(int start);
};
