/*
 * Flies a bird forward and lets it drop items onto free cells. StartMoving resets the counters and
 * starts IE_Moving, which moves the bird each frame and calls OnZPositionChanged for each unit
 * covered; that checks the cell below and hands over to DropItem.
 */
#include "src/hazards/Bird.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tweening/Tweens.h"
#include "src/playfield/LanesSpawner.h"
#include "src/rack/CollectibleObj.h"
#include "src/playfield/PlayfieldObjectives.h"

using engine::Vector3;

namespace {
constexpr float DropRayLength = 10;
constexpr int UnitsBeforeLeaving = 30;
}  // namespace

void Bird::StartMoving() {
    previousZPosition = transform().localPosition().z;
    destroyCounter = 0;
    LanesSpawner* spawner = LanesSpawner::Instance.Get();
    // Without a spawner zMax is 0, which leaves no position inside the drop range.
    zMax = spawner ? spawner->zMax : 0;
    StartCoroutine(IE_Moving());
}

engine::Routine Bird::IE_Moving() {
    for (;;) {
        transform().Translate(transform().forward() * (birdSpeed * engine::Time::DeltaTime()));
        const float z = transform().position().z;
        if (engine::Mathf::Abs(z - previousZPosition) >= 1) {
            OnZPositionChanged();
            // Stores the whole cell, so overshoot does not add up: after a step noticed at 5.02
            // the next one is due at 6, not 6.02.
            previousZPosition = engine::Mathf::Round(z);
        }
        if (destroyCounter > UnitsBeforeLeaving) {
            engine::Destroy(&gameObject());
            co_return;
        }
        co_yield engine::NextFrame();
    }
}

void Bird::OnZPositionChanged() {
    ++destroyCounter;
    const float localZ = transform().localPosition().z;
    // Both ends are excluded: with zMax 8, a bird at exactly 8 drops nothing.
    if (!(localZ > static_cast<float>(-zMax) && localZ < static_cast<float>(zMax))) return;
    // A hit on layerMask within 10 units below means the cell is taken.
    if (engine::Physics::Raycast(transform().position(), Vector3::Down(), DropRayLength, layerMask)) return;
    DropItem();
}

void Bird::DropItem() {
    if (itemsToDrop <= 0) return;
    // Unless drops are forced, only a roll of 0 goes on.
    if (!alwaysDropItem && engine::Random::Range(0, 3) != 0) return;

    PlayfieldObjectives* objectives = PlayfieldObjectives::Current();
    const engine::Template* itemTemplate = nullptr;
    // Odds that can only answer nothing would keep a bird asking forever.
    for (int ask = 0; objectives && !itemTemplate && ask < MaxItemAsks; ++ask)
        itemTemplate = objectives->GetItemForSpawning(RiverPlatform::PlatformType::Static);
    if (!itemTemplate) {
        engine::Log::Warning("Bird '" + name() + "': no item to drop, the drop is skipped");
        return;
    }

    // Created under the bird to start at its position, then detached below so that it does not fly
    // along.
    engine::GameObject* item = engine::Instantiate(*itemTemplate, &transform());
    item->transform().SetLocalPosition({0, 0, 0});
    engine::Ref<engine::Collider> itemCollider = item->GetComponent<engine::Collider>();
    // Off during the fall; the tween's completion turns it on again.
    if (itemCollider) itemCollider->SetEnabled(false);
    item->transform().SetParent(nullptr, true);
    item->transform().SetRotation(engine::Quaternion::Identity());

    if (auto* collectible = item->GetComponent<CollectibleObj>())
        if (engine::Animator* a = collectible->animator.Get()) a->SetTrigger("FromBird");

    const Vector3 at = item->transform().position();
    engine::Tweens::Move(item->transform(), {at.x, 0, engine::Mathf::Round(at.z)}, fallDuration)
        .SetEase(itemFallEase)
        .OnComplete([itemCollider] {
            // Only a landed item can be picked up.
            if (engine::Collider* c = itemCollider.Get()) c->SetEnabled(true);
        });
    // Reached only after a real drop, so a failed roll or a missing template does not use up an
    // item.
    --itemsToDrop;
}
