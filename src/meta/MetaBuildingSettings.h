#pragma once
#include <string>

#include "engine/core/Template.h"

namespace Brio::MetaWorld {

// Carried with the kit; no operation reads it.
struct MetaBuildingSettings {
    std::string buildTrigger;
    std::string destroyTrigger;
    engine::TemplateRef buildFeedback;
    engine::TemplateRef destroyFeedback;
};

}  // namespace Brio::MetaWorld
