#pragma once
#include <string>
#include <vector>

struct LevelConfig;

// Indexed by the zero-based level index; the index is used unchanged, never wrapped.
struct AllLevelsConfig {
    std::string name;
    std::vector<LevelConfig*> levels;
};
