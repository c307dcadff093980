/*
 * Numbers the worlds by their place in the list, skipping null entries; a world listed twice keeps
 * the later index.
 */
#include "src/meta/MetaWorldConfig.h"

namespace Brio::MetaWorld {

void MetaWorldConfig::SetupIds() {
    for (std::size_t i = 0; i < worlds.size(); ++i)
        if (worlds[i]) worlds[i]->worldId = static_cast<int>(i);
}

}  // namespace Brio::MetaWorld
