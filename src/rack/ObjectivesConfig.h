#pragma once
#include <string>

// A level's goal, countdown and spawn odds (weights) and caps.
struct ObjectivesConfig {
    std::string name;
    float totalMatchesNeeded = 1;
    float timerMaxDuration = 0;
    float nothingSpawnChance = 0;
    float logSpawnRate = 0;
    float stoneSpawnRate = 0;
    float turtleSpawnRate = 0;
    float livesSpawnChance = 0;
    float starSpawnChance = 0;
    float coinSpawnChance = 0;
    float livesMax = 0;
    float starMax = 0;
    float coinsMax = 0;
};
