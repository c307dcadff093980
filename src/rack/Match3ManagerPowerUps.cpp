// The rack's side of the power-ups: the magnet that completes the most frequent item type, and
// the extra slot that widens the rack for the rest of the level.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tweening/Tweens.h"
#include "src/foundation/AudioManager.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesManager.h"
#include "src/rack/Slot.h"
#include "src/ui/HapticsSettings.h"

using engine::Log;

namespace {

constexpr int MagnetSlots = 3;
// The item that lands in this slot is the one that finishes a magnet use.
constexpr int MagnetMiddle = 1;
constexpr float ExtraSlotTweenTime = 0.5f;

// Does nothing when no levels system is present. At shown level 12 the magnet sends
// "Use_Magnet_12".
void SendUseEvent(const char* powerUp) {
    auto* provider = Brio::GameModes::GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentLevelsSystem) return;
    Brio::GameModes::LevelsSystem& levels = *provider->CurrentLevelsSystem;
    levels.CustomEvents(engine::Format("Use_{0}_{1}", powerUp, levels.ShownLevelIndex()));
}

// Drives the animator assigned on the CollectibleObj, not the one RackAnimation looks up. An item
// without either component is left as it is.
void SetItemTrigger(engine::GameObject& item, const char* name) {
    if (auto* collectible = item.GetComponent<CollectibleObj>())
        if (engine::Animator* animator = collectible->animator.Get()) animator->SetTrigger(name);
}

// The item parent of one of the magnet's slots, or nullptr.
engine::Transform* MagnetSlotParent(engine::GameObject* magnet, int index) {
    if (!magnet || index < 0 || index >= magnet->transform().childCount()) return nullptr;
    Slot* slot = magnet->transform().GetChild(index)->gameObject().GetComponent<Slot>();
    return slot ? slot->itemParent.Get() : nullptr;
}

}  // namespace

// All refusals come before the first change to the rack, so false means nothing was taken. After
// that MoveToMagnet finishes the use: its middle item clears magnetInUse.
bool Match3Manager::Powerup_Magnet() {
    if (magnetInUse) return false;
    engine::GameObject* magnetObject = magnet.Get();
    if (!MagnetSlotParent(magnetObject, MagnetSlots - 1)) {
        Log::Error("Match3Manager on '" + gameObject().name() +
                   "' has no magnet with three slots; the magnet does nothing");
        return false;
    }

    // The most frequent type; among equal counts the later type of the level's list wins.
    const MatchType* chosen = nullptr;
    // Starting below zero lets a type with no items in the rack be chosen, so the magnet also
    // works on an empty rack. Counts of 2, 1 and 2 choose the third type because of the >= below.
    int best = -1;
    if (ObjectivesManager* objectives = ObjectivesManager::Instance.Get()) {
        for (const MatchType* type : objectives->_types) {
            if (!type) continue;
            int count = 0;
            for (const MatchType* entry : matchList)
                if (entry && entry->SameType(type)) ++count;
            if (count >= best) {
                best = count;
                chosen = type;
            }
        }
    }
    if (!chosen) {
        Log::Error("The magnet found no item types for this level; it does nothing");
        return false;
    }
    // Without the type's template the triple cannot be completed and no item would reach the
    // middle slot, which is what ends a magnet use: refuse instead of taking items for nothing.
    const engine::Template* itemTemplate = chosen->typeTemplate.Find();
    if (best < MagnetSlots && !itemTemplate) {
        Log::Error("Item type " + std::to_string(chosen->id) + " has no template '" + chosen->typeTemplate.name() +
                   "'; the magnet does nothing");
        return false;
    }

    SendUseEvent("Magnet");
    magnetInUse = true;
    AudioManager::PlayFXIfPresent(SoundEffect::Magnet);

    // missing counts how many items have to be spawned to complete the triple. side flips with
    // every item taken or spawned, so spawned ones alternate between z = 10 and z = -10: after one
    // item from the rack they start at 10 and then -10, and with none taken they run -10, 10, -10.
    int missing = MagnetSlots;
    int side = -1;
    int first = -1;
    for (int i = 0; i < static_cast<int>(matchList.size()); ++i) {
        const MatchType* entry = matchList[static_cast<std::size_t>(i)];
        if (!entry || !entry->SameType(chosen)) continue;
        --missing;
        // Model and count are lowered together for each item, as SetSlotsFilled does not touch
        // matchList.
        SetSlotsFilled(slotsFilled() - 1);
        matchList[static_cast<std::size_t>(i)] = nullptr;
        if (Slot* slot = SlotAt(i))
            if (engine::GameObject* item = slot->Item()) StartCoroutine(MoveToMagnet(item, true));
        if (first < 0) first = i;
        side = -side;
    }
    // Closes the gaps from the leftmost freed index; entries before it have not moved.
    if (first >= 0) ShiftElementsLeftAfterMatch(first);

    Log::Info(" items to spawn" + std::to_string(missing));
    // The template can be null here only when the rack already held three of the type, in which
    // case nothing has to be spawned.
    if (missing <= 0 || !itemTemplate) return true;
    for (int k = 0; k < missing; ++k) {
        const float x = static_cast<float>(engine::Random::Range(2, 8));
        engine::GameObject* item = engine::Instantiate(
            *itemTemplate, engine::Vector3(x, 1, 10.0f * static_cast<float>(side)), engine::Quaternion::Identity());
        if (!item) continue;
        // The spawned item flies in with its collider off, so it touches nothing on the way.
        if (auto* collider = item->GetComponent<engine::Collider>()) collider->SetEnabled(false);
        SetItemTrigger(*item, "Selected");
        StartCoroutine(MoveToMagnet(item, true));
        side = -side;
    }
    return true;
}

// One of these runs for each item of the triple, side by side. Each takes the first empty magnet
// slot; the one in the middle slot closes the use, and the others join it and are destroyed.
engine::Routine Match3Manager::MoveToMagnet(engine::Ref<engine::GameObject> item, bool) {
    if (!item) co_return;
    engine::GameObject* magnetObject = magnet.Get();
    // Stays at 2 when no slot is empty, so such an item is treated as an outer one and cannot end
    // the use.
    int index = MagnetSlots - 1;
    for (int k = 0; magnetObject && k < magnetObject->transform().childCount(); ++k) {
        engine::Transform* parent = MagnetSlotParent(magnetObject, k);
        if (parent && parent->childCount() == 0) {
            // Parenting happens before any wait, so the next item's search sees this slot as
            // taken. Three items on an empty magnet get slots 0, 1 and 2.
            item->transform().SetParent(parent, true);
            index = k;
            break;
        }
    }

    SetItemTrigger(*item, "Collect");
    engine::Tweens::LocalMove(item->transform(), engine::Vector3::Zero(), magnetMoveToSlotTime)
        .SetEase(magnetMoveToSlotEase);
    // The magnet stands with the rack, fixed to the view: the item takes the slot's size.
    engine::Tweens::Scale(item->transform(), 1, magnetMoveToSlotTime).SetEase(magnetMoveToSlotEase);
    engine::Tweens::LocalRotate(item->transform(), engine::Quaternion::Identity(), magnetMoveToSlotTime)
        .SetEase(magnetMoveToSlotEase);
    co_await engine::Seconds(magnetMoveToSlotTime);

    if (index != MagnetMiddle) {
        // The item may have been destroyed during the flight, so its handle is tested after each
        // wait.
        if (!item) co_return;
        if (engine::Transform* middle = MagnetSlotParent(magnet.Get(), MagnetMiddle))
            item->transform().SetParent(middle, true);
        SetItemTrigger(*item, "MagnetMatch");
        engine::Tweens::LocalMove(item->transform(), engine::Vector3::Zero(), magnetMergeJoinTime)
            .SetEase(magnetJoinEase);
        co_await engine::Seconds(magnetMergeJoinTime);
        if (item) engine::Destroy(item.Get());
        co_return;
    }

    if (item) SetItemTrigger(*item, "MagnetMatch");
    // The middle item waits as long as the outer ones take to join, so with the default times the
    // effect appears 0.4 + 0.2 = 0.6 s after the start.
    co_await engine::Seconds(magnetMergeJoinTime);
    engine::Transform* middle = MagnetSlotParent(magnet.Get(), MagnetMiddle);
    if (const engine::Template* particle = mergeParticle.Find(); particle && middle) {
        engine::GameObject* effect = engine::Instantiate(*particle, middle);
        effect->transform().SetLocalPosition(engine::Vector3::Zero());
        effect->transform().SetParent(nullptr, true);
        // Detaching keeps the world size, which under the magnet is the small scale of the rack,
        // so the scale is set back to 1.
        effect->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    }
    // The middle item ends the use even if it went meanwhile, so the magnet never stays blocked.
    magnetInUse = false;
    if (mergeHaptic) mergeHaptic->PlayHaptic();
    // Only the middle item gets here, so a magnet use counts as one merge towards the goal. Merge
    // takes no part in it.
    if (ObjectivesManager* objectives = ObjectivesManager::Instance.Get())
        if (objectives->OnMerge.Count() > 0) objectives->OnMerge.Raise();
    if (item) engine::Destroy(item.Get());
}

// Works once until Start resets extraSloted.
bool Match3Manager::Powerup_ExtraSlot() {
    if (extraSloted) return false;
    // The extra slot is the child just past the rack (child 7 of a rack of seven).
    const int extra = _maxSlots;
    engine::Transform* parent = slotsParent.Get();
    // If GenerateEmptySlots had to shorten the rack, _maxSlots equals the child count, so there is
    // no child at this index and the use is refused.
    Slot* slot = parent && extra >= 0 && extra < parent->childCount()
                     ? parent->GetChild(extra)->gameObject().GetComponent<Slot>()
                     : nullptr;
    if (!slot) {
        Log::Error("Match3Manager on '" + gameObject().name() + "' has no extra slot at child " +
                   std::to_string(extra) + " of slotsParent; the extra slot does nothing");
        return false;
    }

    SendUseEvent("ExtraSlot");
    AudioManager::PlayFXIfPresent(SoundEffect::ExtraSlot);
    extraSloted = true;

    // slotList, _maxSlots and matchList have to grow together, because one index addresses both
    // lists and the loss test compares against _maxSlots. Going from seven to eight moves the
    // losing count from six filled slots to seven.
    slotList.push_back(slot);
    slot->gameObject().SetActive(true);
    if (engine::Animator* animator = slot->slotAnimator.Get()) animator->SetTrigger("ExtraSlot");

    ++_maxSlots;
    // Existing entries keep their places, and the new last one is empty.
    matchList.resize(static_cast<std::size_t>(_maxSlots), nullptr);

    if (engine::Transform* rack = parent->parent()) {
        engine::Tweens::Scale(*rack, extraSlotRackScale, ExtraSlotTweenTime).SetEase(engine::Ease::OutExpo);
        engine::Tweens::LocalMoveX(*rack, extraSlotRackX, ExtraSlotTweenTime).SetEase(engine::Ease::OutExpo);
    }
    // Runs after the growth, so a rack with six items no longer counts as one short of full and
    // its warning flags are cleared.
    StartCoroutine(CheckOneSlotLeft(true));
    return true;
}
