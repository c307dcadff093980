#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Template.h"

namespace engine {
class Sprite;
}

// An item type of the rack. Two items are of one type exactly when their ids are equal; the rack
// and the objectives never compare the assets themselves.
struct MatchType {
    std::string name;
    std::int32_t id = -1;
    // The collectible spawned for this type (its root carries CollectibleObj).
    engine::TemplateRef typeTemplate;
    engine::Sprite* typeSprite = nullptr;

    bool SameType(const MatchType* other) const { return other && other->id == id; }
};
