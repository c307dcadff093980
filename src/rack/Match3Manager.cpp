/*
 * Holds the rack in two parallel forms: matchList gives the type at each index, and the slot
 * objects parent the visible items. AddObj places one pick-up at a time behind addingObj, starts
 * Merge on the third of a type and schedules AddingObjEnded, which reopens the rack and takes the
 * next queued item. Merge removes the triple from the model and closes the gap. _slotsFilled is
 * kept apart from matchList, so code that adds or removes entries must adjust it too. Routines
 * wait between steps, so they hold items by handle and compare rackGeneration to notice a
 * ClearRack.
 */
#include "src/rack/Match3Manager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/tweening/Tweens.h"
#include "engine/ui/Text.h"
#include "src/foundation/AnimatorExtensions.h"
#include "src/foundation/AudioManager.h"
#include "src/player/LivesManager.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/MatchConfig.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesManager.h"
#include "src/rack/Slot.h"
#include "src/ui/HapticsSettings.h"

using engine::Log;

namespace {

constexpr int DefaultSlots = 7;

void SetBool(Slot* slot, const char* name, bool value) {
    if (slot)
        if (engine::Animator* a = slot->slotAnimator.Get()) a->SetBool(name, value);
}

}  // namespace

// Returns nullptr when the root or its first child has no children, or when the grandchild carries
// no Animator.
engine::Animator* Match3Manager::RackAnimation(engine::GameObject& item) {
    engine::Transform& root = item.transform();
    if (root.childCount() == 0) return nullptr;
    engine::Transform* first = root.GetChild(0);
    if (first->childCount() == 0) return nullptr;
    return first->GetChild(0)->gameObject().GetComponent<engine::Animator>();
}

// Only the count changes here; matchList is the caller's job. Setting the same value again starts
// no warning check.
void Match3Manager::SetSlotsFilled(int value) {
    if (value == _slotsFilled) return;
    _slotsFilled = value;
    StartCoroutine(CheckOneSlotLeft(false));
}

void Match3Manager::Awake() {
    SceneSingleton<Match3Manager>::Awake();
    // Invoke refers to these methods by name, so the strings must match the ones passed in AddObj
    // and CheckOneSlotLeft.
    BindMethod("AddingObjEnded", &Match3Manager::AddingObjEnded);
    BindMethod("DelayedClearRackWarning", &Match3Manager::DelayedClearRackWarning);
}

void Match3Manager::Start() {
    if (matchConfig) {
        _maxSlots = matchConfig->maxSlots;
    } else {
        Log::Error("Match3Manager on '" + gameObject().name() + "' has no MatchConfig; the rack has " +
                   std::to_string(DefaultSlots) + " slots");
        _maxSlots = DefaultSlots;
    }
    matchList.assign(static_cast<std::size_t>(_maxSlots), nullptr);
    slotList.clear();
    queuedItems.clear();
    magnetInUse = false;
    extraSloted = false;
    _slotsFilled = 0;
    addingObj = false;
    // Runs after matchList is sized, because it may lower _maxSlots and size the list again.
    GenerateEmptySlots();
    // The lives manager keeps its last-life warning hidden while the rack warns, and empties the
    // rack when the player revives.
    if (LivesManager* lives = LivesManager::Instance.Get()) {
        if (!lives->rackWarning) lives->rackWarning = rackWarning;
        lives->OnClearRack.Subscribe(this, &Match3Manager::ClearRack);
    }
}

void Match3Manager::GenerateEmptySlots() {
    engine::Transform* parent = slotsParent.Get();
    const int available = parent ? parent->childCount() : 0;
    // Only the first _maxSlots children join the rack. With eight children and seven slots, child
    // 7 stays out until Powerup_ExtraSlot takes it. A child without a Slot still occupies an
    // index, as a null entry.
    for (int i = 0; i < _maxSlots && i < available; ++i)
        slotList.push_back(parent->GetChild(i)->gameObject().GetComponent<Slot>());
    if (static_cast<int>(slotList.size()) < _maxSlots) {
        // Every model entry needs a slot object to fly into; a shorter rack is the one we have.
        Log::Error("Match3Manager on '" + gameObject().name() + "' wants " + std::to_string(_maxSlots) +
                   " slots but slotsParent has " + std::to_string(slotList.size()) + "; the rack is that long");
        _maxSlots = static_cast<int>(slotList.size());
        matchList.assign(static_cast<std::size_t>(_maxSlots), nullptr);
    }
}

// Gives nullptr for an index outside the rack as well as for a slot that is gone, so callers can
// pass a neighbour's index and test the result.
Slot* Match3Manager::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(slotList.size())) return nullptr;
    return slotList[static_cast<std::size_t>(index)].Get();
}

// The item must already be parented to its new slot, since the tween runs to that parent's origin.
// It takes a quarter of the flight time: 0.1 s for the default 0.4 s.
void Match3Manager::Slide(engine::Transform& item) const {
    engine::Tweens::LocalMove(item, engine::Vector3::Zero(), moveTimeForItemTranslate * 0.25f);
}

// Items can be destroyed while they wait, so dead handles are dropped until a live one turns up.
// The order of arrival is kept.
bool Match3Manager::PopLiveQueued(engine::Ref<CollectibleObj>& out) {
    while (!queuedItems.empty()) {
        out = queuedItems.front();
        queuedItems.pop_front();
        if (out) return true;
    }
    return false;
}

engine::Routine Match3Manager::AddObj(engine::Ref<CollectibleObj> newObj, bool isDequeued) {
    // This routine may run on the pick-up's host, so the rack itself is held by a handle.
    engine::Ref<Match3Manager> self(this);
    if (!newObj || !newObj->matchConfig) {
        if (newObj) Log::Error("Match item '" + newObj->gameObject().name() + "' has no item type; not placed");
        co_return;
    }
    if (addingObj) {
        // "Selected" plays at the moment of queueing, which is why the dequeued call later skips
        // both the trigger and the spin delay.
        AnimatorExtensions::SetTrigger(RackAnimation(newObj->gameObject()), "Selected");
        queuedItems.push_back(newObj);
        co_return;
    }
    // Set before the first wait, so that a pick-up arriving during the spin delay is queued
    // instead of placed into the same slot.
    addingObj = true;
    if (!isDequeued) {
        AnimatorExtensions::SetTrigger(RackAnimation(newObj->gameObject()), "Selected");
        co_await engine::Seconds(spinAnimDelay);
        // The rack may be destroyed during the wait, and then no member may be touched.
        if (!self) co_return;
    }
    if (!newObj) {
        // The item went with its platform while it waited: nothing to place, so the next one goes.
        AddingObjEnded();
        co_return;
    }
    AnimatorExtensions::SetTrigger(RackAnimation(newObj->gameObject()), "Collect");

    const MatchType* t = newObj->matchConfig;
    int count = 0;
    int last = 0;
    // Items of one type sit side by side, so last ends as the right edge of the group and the new
    // item belongs at last + 1.
    for (int i = 0; i < static_cast<int>(matchList.size()); ++i) {
        if (const MatchType* entry = matchList[static_cast<std::size_t>(i)]; entry && entry->SameType(t)) {
            ++count;
            last = i;
        }
    }

    int target = 0;
    bool merging = false;
    bool lost = false;
    const int size = static_cast<int>(matchList.size());
    if (count == 2) {
        if (last + 1 >= size) {
            Log::Error("Index is out of bounds.");
            AddingObjEnded();
            co_return;
        }
        // When the target is the last slot there is nothing to shift, and ShiftElementsRight would
        // reject that index. In a rack of seven with the pair at 4 and 5, the third goes to 6 and
        // 5 + 2 equals 7, so the shift is skipped.
        if (last + 2 != _maxSlots) ShiftElementsRight(matchList, last + 1);
        matchList[static_cast<std::size_t>(last + 1)] = t;
        target = last + 1;
        // Merge searches matchList for the triple only after its first wait, so the type has to be
        // entered above and the item has the flight time to land.
        StartCoroutine(Merge(t));
        merging = true;
    } else if (count == 1) {
        // With six of seven slots filled, a second item of a type would fill the rack without
        // freeing anything. Only the count == 2 branch may use the last slot.
        if (slotsFilled() == _maxSlots - 1) {
            Log::Info("LOSE 1");
            lost = true;
        } else if (last + 1 >= size) {
            Log::Error("Index is out of bounds.");
            AddingObjEnded();
            co_return;
        } else {
            ShiftElementsRight(matchList, last + 1);
            matchList[static_cast<std::size_t>(last + 1)] = t;
            target = last + 1;
        }
    } else if (count == 0) {
        if (slotsFilled() == _maxSlots - 1) {
            Log::Info("LOSE 0");
            lost = true;
        } else if (slotsFilled() < 0 || slotsFilled() >= size) {
            Log::Error("Index is out of bounds.");
            AddingObjEnded();
            co_return;
        } else {
            // Entries are packed from the left, so the number of filled slots is also the index of
            // the first free one.
            matchList[static_cast<std::size_t>(slotsFilled())] = t;
            target = slotsFilled();
        }
    } else {
        Log::Info("ERROR: Something is wrong match count is >3");
        target = 0;
    }

    // The losing item flies into the last slot but enters neither matchList nor _slotsFilled.
    // ClearRack walks the slot objects and not the model, so it can still find it.
    if (lost) {
        // The rack stays frozen (addingObj set) until the revive clears it.
        StartCoroutine(MoveToSlot(newObj, SlotAt(_maxSlots - 1)));
        if (LivesManager* lives = LivesManager::Instance.Get()) {
            StartCoroutine(lives->GameOver(1));
            if (engine::Text* debug = lives->debugLifeLose.Get()) debug->text = "2";
        }
        co_return;
    }

    SetSlotsFilled(slotsFilled() + 1);
    StartCoroutine(MoveToSlot(newObj, SlotAt(target)));
    // With the default times the rack reopens after 0.2 + 0.4 = 0.6 s, or 0.7 s when merging.
    // Merge closes its gap about 0.5 s after it starts, so the next item meets a packed rack.
    Invoke("AddingObjEnded", spinAnimDelay + moveTimeForItemTranslate + (merging ? floatUpTime / 3 : 0));
}

engine::Routine Match3Manager::MoveToSlot(engine::Ref<CollectibleObj> objToMove, engine::Ref<Slot> targetSlot) {
    if (!objToMove || !targetSlot || !targetSlot->itemParent) co_return;
    engine::Transform& item = objToMove->transform();
    // Keeps the world position, so the item starts its jump from where it is and ends at the
    // slot's origin.
    item.SetParent(targetSlot->itemParent.Get(), true);
    const MatchType* type = objToMove->matchConfig;
    // The callback holds the type and a slot handle, not the item, so it does not depend on the
    // item still existing at landing. The catch is reported on landing, not on placement.
    engine::Tweens::LocalJump(item, engine::Vector3::Zero(), jumpHeightForItemTranslate, 1, moveTimeForItemTranslate)
        .SetEase(easeForItemTranslate)
        .OnComplete([type, targetSlot] {
            if (ObjectivesManager* objectives = ObjectivesManager::Instance.Get())
                if (objectives->OnCatchItem.Count() > 0) objectives->OnCatchItem.Raise(type);
            if (Slot* slot = targetSlot.Get()) AnimatorExtensions::SetTrigger(slot->slotAnimator, "Receive");
        });
    // The rack stands fixed to the view, far smaller than the field: the item takes the slot's size
    // and faces the view as it flies in.
    engine::Tweens::Scale(item, 1, moveTimeForItemTranslate).SetEase(easeForItemTranslate);
    engine::Tweens::LocalRotate(item, engine::Quaternion::Identity(), moveTimeForItemTranslate)
        .SetEase(easeForItemTranslate);
    co_await engine::NextFrame();
}

void Match3Manager::AddingObjEnded() {
    // Must be cleared before AddObj is started, which would otherwise put the item straight back
    // into the queue.
    addingObj = false;
    engine::Ref<CollectibleObj> next;
    if (PopLiveQueued(next)) {
        StartCoroutine(AddObj(next, true));
        Log::Info("ATTEMPTING TO DEQUEUE ");
    } else {
        Log::Info("OPENING ADDING NOTHING IN QUEUE");
    }
    StartCoroutine(CheckOneSlotLeft(false));
}

void Match3Manager::AttemptToDequeue() { Log::Info("DEQUEUED"); }

void Match3Manager::ShiftElementsRight(std::vector<const MatchType*>& array, int index) {
    const int length = static_cast<int>(array.size());
    if (index < 0 || index >= length - 1) {
        Log::Error("Index is out of bounds.");
        return;
    }
    // Runs from the right so that each item moves into a slot already vacated and no entry is
    // overwritten before it is copied. From index 2, A A B C _ _ _ becomes A A B B C _ _, and the
    // caller then overwrites index 2 with the new type. The last entry is not carried on, so it
    // has to be empty.
    for (int k = length - 1; k >= index; --k) {
        MoveSlotRight(k);
        if (k > index) array[static_cast<std::size_t>(k)] = array[static_cast<std::size_t>(k - 1)];
    }
}

void Match3Manager::MoveSlotRight(int slotIndexToMove) {
    Slot* from = SlotAt(slotIndexToMove);
    if (!from) return;
    engine::GameObject* item = from->Item();
    // An empty slot returns before the destination is looked up, so the empty rightmost slot logs
    // no error.
    if (!item) return;
    Slot* to = SlotAt(slotIndexToMove + 1);
    if (!to || !to->itemParent) {
        // The rightmost slot has nowhere to go; shifts only run with it empty.
        Log::Error("Index is out of bounds.");
        return;
    }
    item->transform().SetParent(to->itemParent.Get(), true);
    Slide(*to->itemParent->GetChild(0));
}

// Packs the entries from index on to the left and keeps their order, moving model and object
// together. From 0, _ _ _ B _ C _ moves B from 3 to 0 and C from 5 to 1, then stops because
// nothing is left to the right.
void Match3Manager::ShiftElementsLeftAfterMatch(int index) {
    const int length = static_cast<int>(matchList.size());
    for (int p = std::max(index, 0); p < length; ++p) {
        if (matchList[static_cast<std::size_t>(p)]) continue;
        int q = p + 1;
        while (q < length && !matchList[static_cast<std::size_t>(q)]) ++q;
        if (q >= length) return;
        matchList[static_cast<std::size_t>(p)] = matchList[static_cast<std::size_t>(q)];
        matchList[static_cast<std::size_t>(q)] = nullptr;
        MoveSlotLeft(q, p);
    }
}

void Match3Manager::MoveSlotLeft(int slotIndexToMove, int slotIndexTarget) {
    Slot* from = SlotAt(slotIndexToMove);
    Slot* to = SlotAt(slotIndexTarget);
    if (!from || !to || !to->itemParent) return;
    engine::GameObject* item = from->Item();
    if (!item) return;
    item->transform().SetParent(to->itemParent.Get(), true);
    // Makes the moved item child 0, the one slid on the next line, even if the target still holds
    // another child.
    item->transform().SetAsFirstSibling();
    Slide(*to->itemParent->GetChild(0));
}

engine::Routine Match3Manager::Merge(const MatchType* matchType) {
    isMerging = true;
    // Taken before the first wait; a different value afterwards means ClearRack ran and the
    // entries now in the rack are not this merge's.
    const int generation = rackGeneration;
    co_await engine::Seconds(moveTimeForItemTranslate);
    if (generation != rackGeneration) {
        // The rack was cleared while the third item flew in.
        isMerging = false;
        co_return;
    }

    int first = -1;
    std::vector<int> gatheredAt;
    std::vector<engine::Ref<engine::GameObject>> items;
    for (int i = 0; i < static_cast<int>(matchList.size()); ++i) {
        const MatchType* entry = matchList[static_cast<std::size_t>(i)];
        if (!entry || !entry->SameType(matchType)) continue;
        if (first < 0) first = i;
        gatheredAt.push_back(i);
        Slot* slot = SlotAt(i);
        items.push_back(slot ? slot->Item() : nullptr);
        // The model gives up the entry here, but _slotsFilled drops only once the gap closes, so
        // the two differ for a third of floatUpTime.
        matchList[static_cast<std::size_t>(i)] = nullptr;
    }
    if (items.size() < 3 || !items[0] || !items[1] || !items[2]) {
        // The items left the rack before the gather (the magnet took them, or the rack was
        // cleared): put back what the model still held and merge nothing.
        for (int i : gatheredAt) matchList[static_cast<std::size_t>(i)] = matchType;
        Log::Warning("Merge found " + std::to_string(items.size()) + " items of type " + std::to_string(matchType->id) +
                     " in the rack; nothing merged");
        isMerging = false;
        co_return;
    }

    engine::Ref<engine::GameObject> m0 = items[0], m1 = items[1], m2 = items[2];
    // The outer two hang under the middle one, so their later tweens to local zero join them
    // there. Moving the middle to mergerParent takes all three out of the slots before the rest of
    // the rack slides left.
    m0->transform().SetParent(&m1->transform(), true);
    m2->transform().SetParent(&m1->transform(), true);
    m1->transform().SetParent(mergerParent.Get(), true);
    for (auto* m : {m0.Get(), m1.Get(), m2.Get()}) AnimatorExtensions::SetTrigger(RackAnimation(*m), "Match");

    co_await engine::Seconds(floatUpTime / 3);
    // ClearRack has already set the count to 0, so subtracting 3 after a clear would make it
    // negative. Otherwise a triple completed on six filled slots goes from 7 to 4.
    if (generation == rackGeneration) {
        ShiftElementsLeftAfterMatch(first);
        SetSlotsFilled(slotsFilled() - 3);
    }

    co_await engine::Seconds(floatUpTime * 2 / 3);
    // The outer items may have been destroyed during the waits, so each handle is tested again.
    if (m0) engine::Tweens::LocalMove(m0->transform(), engine::Vector3::Zero(), mergeJoinTime).SetEase(joinEase);
    if (m2) engine::Tweens::LocalMove(m2->transform(), engine::Vector3::Zero(), mergeJoinTime).SetEase(joinEase);

    co_await engine::Seconds(mergeJoinTime);
    if (engine::GameObject* middle = m1.Get()) {
        const engine::Template* particle = mergeParticle.Find();
        engine::Transform* anchor = &middle->transform();
        if (anchor->childCount() > 0 && anchor->GetChild(0)->childCount() > 0)
            anchor = anchor->GetChild(0)->GetChild(0);
        if (particle) {
            engine::GameObject* effect = engine::Instantiate(*particle, anchor);
            effect->transform().SetLocalPosition(engine::Vector3::Zero());
            // Detached with its world position kept before the middle item is destroyed, so that
            // the effect outlives it.
            effect->transform().SetParent(nullptr, true);
        }
        engine::Destroy(middle);
    }
    if (mergeHaptic) mergeHaptic->PlayHaptic();
    AudioManager::PlayFXIfPresent(SoundEffect::Merge);
    // Raised once per gathered triple, even if the middle item has gone meanwhile.
    if (ObjectivesManager* objectives = ObjectivesManager::Instance.Get())
        if (objectives->OnMerge.Count() > 0) objectives->OnMerge.Raise();
    isMerging = false;
}

engine::Routine Match3Manager::CheckOneSlotLeft(bool isExpandingSlots) {
    const int n = static_cast<int>(slotList.size());
    if (slotsFilled() != _maxSlots - 1) {
        // When expanding, the new slot is already in slotList, so the slot that carried
        // "WarningLast" is now second to last. Growing from seven to eight clears that flag on
        // index 6.
        const int last = isExpandingSlots ? n - 2 : n - 1;
        for (int k = 0; k < n; ++k) SetBool(SlotAt(k), k == last ? "WarningLast" : "Warning", false);
        co_return;
    }
    // A merge in progress is about to free three slots, so a third item that raises the count from
    // 5 to 6 gives no warning.
    if (isMerging) co_return;
    if (engine::GameObject* w = rackWarning.Get()) w->SetActive(true);
    if (engine::GameObject* w = rackFlashWarning.Get()) w->SetActive(true);
    if (warningHaptic) warningHaptic->PlayHaptic();
    Invoke("DelayedClearRackWarning", 2);
    // The slots light up from left to right, 0.03 s apart. The size is read again at each step
    // because the extra slot can be added during a wait.
    for (int k = 0; k < static_cast<int>(slotList.size()); ++k) {
        co_await engine::Seconds(0.03);
        const bool isLast = k == static_cast<int>(slotList.size()) - 1;
        SetBool(SlotAt(k), isLast ? "WarningLast" : "Warning", true);
    }
}

// Hides only the two warning objects. The slots' own warning flags stay set until CheckOneSlotLeft
// sees another fill count.
void Match3Manager::DelayedClearRackWarning() {
    if (engine::GameObject* w = rackWarning.Get()) w->SetActive(false);
    if (engine::GameObject* w = rackFlashWarning.Get()) w->SetActive(false);
}

void Match3Manager::ClearRack() {
    // Tells a merge that is still waiting to leave the emptied rack alone.
    ++rackGeneration;
    SetSlotsFilled(0);
    // Ends the freeze that a loss leaves behind, so that new pick-ups are placed again.
    addingObj = false;
    queuedItems.clear();
    for (auto& entry : matchList) entry = nullptr;
    for (auto& slot : slotList)
        if (Slot* s = slot.Get())
            if (engine::GameObject* item = s->Item()) engine::Destroy(item);
    if (engine::GameObject* w = rackWarning.Get()) w->SetActive(false);
}
