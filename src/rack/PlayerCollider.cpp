/*
 * Handles what happens when the frog's trigger touches a collectible. OnTriggerEnter filters by
 * physics layer, finds the CollectibleObj above the collider, frees its tile and then follows one
 * of two paths. Match items are handed to the rack, which goes on using the object; hearts, coins
 * and stars give their effect at once and then run their own after-collect routine. Both paths end
 * by disabling the touched collider.
 */
#include "src/rack/PlayerCollider.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "src/foundation/AudioManager.h"
#include "src/player/LivesManager.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlatformTile.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/RackPeers.h"
#include "src/ui/HapticsSettings.h"

namespace {

// Passes null through, so ShadowObject can chain lookups and check just the last result. The index
// is tested against the upper end alone, so callers pass 0 or more.
engine::Transform* ChildAt(engine::Transform* t, int index) {
    return t && index < t->childCount() ? t->GetChild(index) : nullptr;
}

// The tile keeps its reference to the item; it only learns that it is free again.
void FreeTile(CollectibleObj* item) {
    if (!item) return;
    if (PlatformTile* tile = item->platformTile.Get()) tile->hasItem = false;
}

}  // namespace

engine::GameObject* PlayerCollider::ShadowObject(const CollectibleObj& item) {
    engine::Animator* animator = item.animator.Get();
    if (!animator) return nullptr;
    engine::Transform* first = ChildAt(&animator->transform(), 0);
    engine::Transform* second = ChildAt(first, 1);
    // The second child counts only if it has a mesh renderer itself. The fallback is returned
    // unchecked, which is why the caller looks for the renderer again.
    if (second && second->gameObject().GetComponent<engine::MeshRenderer>()) return &second->gameObject();
    engine::Transform* fallback = ChildAt(second, 0);
    return fallback ? &fallback->gameObject() : nullptr;
}

void PlayerCollider::PlayPickUp(SoundEffect fx) const {
    if (hapticsSettings) hapticsSettings->PlayHaptic();
    AudioManager::PlayFXIfPresent(fx);
}

void PlayerCollider::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    const int layer = object.layer();
    if (layer != PhysicsLayers::MatchItemLayer && layer != PhysicsLayers::HeartLayer &&
        layer != PhysicsLayers::CoinLayer && layer != PhysicsLayers::StarLayer)
        return;
    // The collider may sit on a child of the collectible, so the search goes up through the
    // parents.
    CollectibleObj* item = object.GetComponentInParent<CollectibleObj>();
    if (!item) {
        // Templates on these layers carry one; without it there is nothing to hand on.
        engine::Log::Warning("Collectible '" + object.name() + "' on layer " + std::to_string(layer) +
                             " has no CollectibleObj; not picked up");
        return;
    }

    if (layer == PhysicsLayers::MatchItemLayer) {
        FreeTile(item);
        PlayPickUp(SoundEffect::PickUpItem);
        // The coroutine belongs to the player, whereas IE_AfterCollect below is started on the
        // item.
        if (Match3Manager* rack = Match3Manager::Instance.Get())
            StartCoroutine(rack->AddObj(engine::Ref<CollectibleObj>(item), false));
        if (engine::GameObject* shadow = ShadowObject(*item))
            if (auto* renderer = shadow->GetComponent<engine::MeshRenderer>())
                renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        // A disabled collider cannot trigger again, so the item is not added to the rack twice
        // while it is still on its way there.
        other.SetEnabled(false);
        return;
    }

    FreeTile(item);
    // Hearts and coins start their particles from this position; stars do not use it.
    const engine::Vector3 where = object.transform().position();
    if (layer == PhysicsLayers::HeartLayer) {
        if (RackHearts* hearts = RackHearts::Current()) hearts->HeartParticle(where);
        PlayPickUp(SoundEffect::PickUpCoin);
    } else if (layer == PhysicsLayers::CoinLayer) {
        if (RackCoins* coins = RackCoins::Current()) coins->CoinParticle(where);
        PlayPickUp(SoundEffect::PickUpCoin);
    } else {
        // The layer filter at the top lets four layers in and three are handled before this, so
        // only stars get here.
        PlayPickUp(SoundEffect::PickUpStar);
        if (LivesManager* lives = LivesManager::Instance.Get()) lives->CollectStar();
    }
    other.SetEnabled(false);
    item->StartCoroutine(item->IE_AfterCollect());
}
