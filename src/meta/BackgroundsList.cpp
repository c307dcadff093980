/*
 * Finds the theme for a level from running totals of level counts. UpdateLevelsToChange has to run
 * before the two lookups, which read levelToChange without computing it.
 */
#include "src/meta/BackgroundsList.h"

// Counts of 3, 2 and 4 with start 1 give change levels 4, 6 and 10, so levels 1 to 3 use the first
// theme and level 4 the second.
void BackgroundsList::ChainLevels(int start) {
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        backgrounds[i].levelToChange = backgrounds[i].numberOfLevels + (i == 0 ? start : backgrounds[i - 1].levelToChange);
}

void BackgroundsList::UpdateLevelsToChange(int currentLevel) {
    ChainLevels(1);
    // At the end of the schedule a new cycle starts at the current level.
    if (!backgrounds.empty() && currentLevel == backgrounds.back().levelToChange) ChainLevels(currentLevel);
}

std::tuple<Background*, int, int> BackgroundsList::GetCurrentBackground(int currentLevel) const {
    for (const Backgrounds& entry : backgrounds)
        if (entry.levelToChange > currentLevel) return {entry.background, entry.numberOfLevels, entry.levelToChange};
    return {nullptr, 0, 0};
}

std::pair<Background*, int> BackgroundsList::GetNextBackground(int currentLevel) const {
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        // Tested before the level, so the last entry wraps to entry 0 and i + 1 below stays inside
        // the list.
        if (i + 1 == backgrounds.size()) return {backgrounds[0].background, backgrounds[0].levelToChange};
        if (backgrounds[i].levelToChange > currentLevel)
            return {backgrounds[i + 1].background, backgrounds[i + 1].levelToChange};
    }
    return {nullptr, 0};
}

int BackgroundsList::NumberOfLevelsWithBackground() const {
    int sum = 0;
    for (const Backgrounds& entry : backgrounds) sum += entry.numberOfLevels;
    return sum;
}
