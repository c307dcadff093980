#pragma once
#include <string>

struct AllLevelsConfig;
struct ItemsConfig;
struct LevelConfig;
struct MatchConfig;
struct MatchType;
struct ObjectivesConfig;

// Loads the rack's assets from content/rack/ into engine::Assets, once each, so a type shared by
// many levels is one object. Every error is a ContentError naming file and field.
//   rack/types/<name>.json       MatchType         {"id": 1, "typeTemplate": "Item_Apple", "typeSprite": "Apple"}
//   rack/items/<name>.json       ItemsConfig       {"types": ["Apple", "Pear", ...]}
//   rack/objectives/<name>.json  ObjectivesConfig  {"totalMatchesNeeded": 12, "timerMaxDuration": 90, ...}
//   rack/match/<name>.json       MatchConfig       {"maxSlots": 7, ...}
class RackContent {
public:
    static MatchType& LoadType(const std::string& name);
    static ItemsConfig& LoadItems(const std::string& name);
    static ObjectivesConfig& LoadObjectives(const std::string& name);
    static MatchConfig& LoadMatchConfig(const std::string& name);
    // Fills a level's objectives and items from the names it holds (a level without a name keeps
    // nothing there).
    static void ResolveLevel(LevelConfig& level);
    static void ResolveAllLevels(AllLevelsConfig& levels);
};
