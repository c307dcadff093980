#pragma once
#include "engine/core/Component.h"

class RiverPlatform;

// The landing tile of a platform: holds at most one collectible and tells the lane and the frog
// what a landing means. Its object is on PlatformTileLayer and is a child of its platform.
class PlatformTile : public engine::Component {
public:
    engine::Ref<RiverPlatform> riverPlatform;
    bool hasItem = false;
    // The object of the collectible on the tile.
    engine::Ref<engine::GameObject> currentItem;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The landing action: isVertical for a hop between lanes, false for one along the lane.
    void PlatformAction(bool isVertical);
    // (Re)fills the tile from the spawn odds of its platform type.
    void SpawnItem();
    void DelayedSpawn();
};
