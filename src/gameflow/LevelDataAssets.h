#pragma once
#include <string>

namespace Brio::GameLevels {

class GameLevelData;

// Loads level data assets from content/gamemodes/leveldata/<name>.json, once each:
//   {"type": "TemplateLevelData", "levelTemplate": "<template name or empty>"}
//   {"type": "ResourcesGameLevelData", "address": "<path under Levels/>"}
// A missing or malformed file, an unknown type or an unregistered template throws
// engine::ContentError naming the file and the field.
class LevelDataAssets {
public:
    static const GameLevelData& Load(const std::string& name);
    // Makes the game modes' level lists resolve their entries through Load.
    static void InstallResolver();
};

}  // namespace Brio::GameLevels
