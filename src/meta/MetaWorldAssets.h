#pragma once
#include <string>

#include "src/meta/MetaWorldConfig.h"

namespace Brio::MetaWorld {

// The meta world's content assets, loaded once each into engine::Assets. Errors are
// ContentErrors naming file and field.
//   meta/world/<name>.json            MetaWorldConfig        {"worlds": ["world", ...]}
//   meta/world/worlds/<name>.json     MetaWorld              {"controller": "template", "WorldName": "...",
//                                                             "buildingData": ["building", ...], "minReward": 10, "maxReward": 20}
//   meta/world/buildings/<name>.json  MetaWorldBuildingData  {"template": "template", "cost": 10, "icon": "sprite"}
class MetaWorldAssets {
public:
    static MetaWorldConfig& LoadConfig(const std::string& name);
    static MetaWorld& LoadWorld(const std::string& name);
    static MetaWorldBuildingData& LoadBuilding(const std::string& name);
};

}  // namespace Brio::MetaWorld
