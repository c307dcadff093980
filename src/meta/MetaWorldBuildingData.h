#pragma once
#include "engine/core/Template.h"

namespace engine {
class Sprite;
}

namespace Brio::MetaWorld {

// One building: its look, its rank by cost and its buy-button icon.
struct MetaWorldBuildingData {
    engine::TemplateRef buildingTemplate;  // "template" in content: a template whose root carries an AnimatedVisual
    int cost = 0;                          // only ranks the buildings; nothing is paid here
    engine::Sprite* icon = nullptr;
};

}  // namespace Brio::MetaWorld
