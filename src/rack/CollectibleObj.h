#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "src/playfield/LaneActors.h"
#include "src/playfield/PlatformTile.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
struct MatchType;

// On the root of every collectible: match items, hearts, coins and stars.
class CollectibleObj : public engine::Component, public TileCollectible {
public:
    // The item's type; hearts, coins and stars have none.
    const MatchType* matchConfig = nullptr;
    // Authored values that nothing reads.
    engine::Ref<engine::Text> objectivesCounter;
    std::int32_t amount = 0;
    bool isObjective = false;
    // The tile the item sits on; items of ground lanes and birds have none.
    engine::Ref<PlatformTile> platformTile;
    // Seconds from the "Collect" trigger to the removal of this component (hearts, coins, stars).
    float delayAfterCollect = 0;
    engine::Ref<engine::Animator> animator;

    void SetPlatformTile(PlatformTile* tile) override { platformTile = tile; }

    // "Collect", then the component goes after delayAfterCollect; the object stays where it is.
    engine::Routine IE_AfterCollect();
    void AfterCollect();
};
