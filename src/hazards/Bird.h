#pragma once
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/tweening/Ease.h"
#include "src/playfield/LaneActors.h"

// A bird crossing a ground lane above it, dropping collectibles onto free cells as it passes, and
// removing itself once it has flown 31 units.
class Bird : public engine::Component, public LaneBird {
public:
    // Asks for an item template at most this often per drop before giving the drop up.
    static constexpr int MaxItemAsks = 100;

    engine::LayerMask layerMask;
    float birdSpeed = 4;
    float itemsToDrop = 0;
    engine::Ease itemFallEase = engine::Ease::Unset;
    float fallDuration = 0.5f;
    bool alwaysDropItem = false;

    void SetDrop(bool always, float items) override {
        alwaysDropItem = always;
        itemsToDrop = items;
    }
    void StartMoving() override;
    engine::Routine IE_Moving();
    void OnZPositionChanged();
    void DropItem();

    int DestroyCounter() const { return destroyCounter; }

private:
    float previousZPosition = 0;
    int destroyCounter = 0;
    int zMax = 0;
};
