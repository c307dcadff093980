/*
 * Keeps a collectible on a platform's landing tile and turns a frog's landing into an effect on
 * the lane or platform. Start schedules SpawnItem, which asks the objectives for an item;
 * PlatformAction slows a moving lane or sinks a sinking platform. The platform is removed when its
 * tile touches a despawn trigger.
 */
#include "src/playfield/PlatformTile.h"

#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "src/playfield/LaneActors.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlayfieldFrog.h"
#include "src/playfield/PlayfieldObjectives.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"

// Invoke looks the method up by this name, so the binding has to exist before Start schedules it.
void PlatformTile::Awake() { BindMethod("SpawnItem", &PlatformTile::SpawnItem); }

void PlatformTile::Start() {
    hasItem = false;
    DelayedSpawn();
}

void PlatformTile::DelayedSpawn() { Invoke("SpawnItem", 1); }

void PlatformTile::PlatformAction(bool isVertical) {
    PlayfieldFrog* frog = PlayfieldFrog::Current();
    // Cleared before the early return, so the frog forgets its previous sinking platform whatever
    // it lands on next.
    if (frog) frog->SetTurtlePlatform(nullptr);
    RiverPlatform* platform = riverPlatform.Get();
    if (!platform || !platform->riverLaneManager) return;
    RiverLaneManager& lane = *platform->riverLaneManager;
    if (!lane.isStatic) {
        if (isVertical && platform->animator) platform->animator->SetTrigger("Enter");
        lane.SlowdownLane();
        if (frog) frog->SetSlowedLane(&lane);
    } else if (platform->platformTypeOption == RiverPlatform::PlatformType::Sinking) {
        if (frog) frog->SetTurtlePlatform(platform);
        platform->SinkPlatform();
    }
}

void PlatformTile::SpawnItem() {
    // The old item goes first, so a refill cannot stack two; if no item is chosen below, the tile
    // stays empty.
    if (hasItem) {
        if (currentItem) engine::Destroy(currentItem.Get());
        hasItem = false;
    }
    PlayfieldObjectives* objectives = PlayfieldObjectives::Current();
    RiverPlatform* platform = riverPlatform.Get();
    if (!objectives || !platform) return;
    const engine::Template* item = objectives->GetItemForSpawning(platform->platformTypeOption);
    if (!item) return;
    engine::GameObject* copy = engine::Instantiate(*item, &transform());
    copy->transform().SetLocalPosition({0, 1, 0});
    hasItem = true;
    if (auto* collectible = copy->GetComponent<TileCollectible>()) collectible->SetPlatformTile(this);
    currentItem = copy;
    // Items face world +z whichever way their lane is turned.
    copy->transform().SetRotation(engine::Quaternion::Identity());
}

void PlatformTile::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() != PhysicsLayers::PlatformDespawnLayer) return;
    engine::Transform* platform = transform().parent();
    if (!platform) return;
    // A frog riding the platform leaves it before the platform goes, so it is never destroyed
    // with it.
    if (PlayfieldFrog* frog = PlayfieldFrog::Current(); frog && frog->FrogTransform().IsChildOf(platform))
        frog->FrogTransform().SetParent(nullptr, true);
    // The tile is a child of the platform, so it is destroyed along with it.
    engine::Destroy(&platform->gameObject());
}
