#pragma once
#include "engine/core/Component.h"

namespace Brio::MetaWorld {

// Carried with the kit; its start and frame steps do nothing.
class BuildingAttackButton : public engine::Component {};

}  // namespace Brio::MetaWorld
