#pragma once
#include <vector>

#include "src/meta/MetaWorld.h"

namespace Brio::MetaWorld {

// The worlds; a world's index in this list is its world id.
struct MetaWorldConfig {
    std::vector<MetaWorld*> worlds;

    void SetupIds();
};

}  // namespace Brio::MetaWorld
