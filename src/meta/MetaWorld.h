#pragma once
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "src/meta/MetaWorldBuildingData.h"

namespace Brio::MetaWorld {

// One world: the template of its scene object and one building per slot of that template.
struct MetaWorld {
    engine::TemplateRef controller;  // a template whose root carries a MetaWorldController
    std::string WorldName;
    std::vector<MetaWorldBuildingData*> buildingData;  // in slot order
    int minReward = 0, maxReward = 0;
    // Its index in MetaWorldConfig.worlds, set by SetupIds and given to every copy of the
    // template (the shared template itself is never written).
    int worldId = 0;
};

}  // namespace Brio::MetaWorld
