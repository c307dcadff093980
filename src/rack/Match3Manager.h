#pragma once
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/tweening/Ease.h"
#include "src/foundation/SceneSingleton.h"

namespace Brio::Haptics {
struct HapticsSettings;
}
namespace engine {
class Animator;
}
class CollectibleObj;
class Slot;
struct MatchConfig;
struct MatchType;

// The rack: picked match items fly into its slots, items of one type sit together, the third of
// a type merges the three and counts towards the goal, and an item that would take the last free
// slot without completing a triple loses the level. Pick-ups that arrive while one is being placed
// wait in a queue.
class Match3Manager : public SceneSingleton<Match3Manager> {
public:
    const MatchConfig* matchConfig = nullptr;
    bool addingObj = false;
    // Children 0 to maxSlots - 1 are the rack's slots, left to right; child 7 is the extra slot.
    engine::Ref<engine::Transform> slotsParent;
    engine::TemplateRef mergeParticle;
    engine::TemplateRef deleteParticle;  // read by nothing
    // Shown while one slot is left; the lives manager reads whether rackWarning is active.
    engine::Ref<engine::GameObject> rackWarning;
    engine::Ref<engine::GameObject> rackFlashWarning;
    // The rack model, one entry per slot; nullptr is an empty slot.
    std::vector<const MatchType*> matchList;
    std::vector<engine::Ref<Slot>> slotList;
    int _slotsFilled = 0;
    engine::Ref<engine::GameObject> magnet;
    const Brio::Haptics::HapticsSettings* mergeHaptic = nullptr;
    const Brio::Haptics::HapticsSettings* warningHaptic = nullptr;
    float slotXInc = 0;  // read by nothing
    bool isMerging = false;
    engine::Ref<engine::Transform> mergerParent;
    float spinAnimDelay = 0.2f;
    float moveTimeForItemTranslate = 0.4f;
    float jumpHeightForItemTranslate = 1;
    engine::Ease easeForItemTranslate = engine::Ease::Unset;
    float floatUpTime = 0.3f;
    float mergeJoinTime = 0.2f;
    engine::Ease joinEase = engine::Ease::Unset;
    engine::Vector3 punchScale{0.2f, 0.2f, 0.2f};
    float punchScaleTime = 0.2f;
    engine::Ease punchScaleEase = engine::Ease::Unset;
    float magnetMoveToSlotTime = 0.4f;
    engine::Ease magnetMoveToSlotEase = engine::Ease::Unset;
    float magnetMergeJoinTime = 0.2f;
    engine::Ease magnetJoinEase = engine::Ease::Unset;
    std::deque<engine::Ref<CollectibleObj>> queuedItems;
    int _maxSlots = 0;
    bool magnetInUse = false;
    bool extraSloted = false;

    int slotsFilled() const { return _slotsFilled; }
    // A change starts the one-slot-left check.
    void SetSlotsFilled(int value);

    void Awake() override;
    void Start() override;

    void GenerateEmptySlots();
    // Places one pick-up; a dequeued one skips the "Selected" wait.
    engine::Routine AddObj(engine::Ref<CollectibleObj> newObj, bool isDequeued);
    void AddingObjEnded();
    engine::Routine Merge(const MatchType* matchType);
    engine::Routine MoveToSlot(engine::Ref<CollectibleObj> objToMove, engine::Ref<Slot> targetSlot);
    void ShiftElementsRight(std::vector<const MatchType*>& array, int index);
    void MoveSlotRight(int slotIndexToMove);
    void ShiftElementsLeftAfterMatch(int index);
    void MoveSlotLeft(int slotIndexToMove, int slotIndexTarget);
    engine::Routine CheckOneSlotLeft(bool isExpandingSlots);
    void DelayedClearRackWarning();
    // The revive's reset: empty rack and queue.
    void ClearRack();

    // The power-ups (their routines live in Match3ManagerPowerUps.cpp). Each returns
    // true when it ran, so a refused use is not charged.
    bool Powerup_Magnet();
    bool Powerup_ExtraSlot();
    engine::Routine MoveToMagnet(engine::Ref<engine::GameObject> item, bool animate);

    void GenerateMatchList() {}
    void AddedToQueue(CollectibleObj*) {}
    void AttemptToDequeue();

    // The animator the rack drives on an item: its root's first child's first child.
    static engine::Animator* RackAnimation(engine::GameObject& item);

private:
    Slot* SlotAt(int index) const;
    void Slide(engine::Transform& item) const;
    bool PopLiveQueued(engine::Ref<CollectibleObj>& out);
    // Counts ClearRack calls, so a merge that gathered before a clear leaves the new rack alone.
    int rackGeneration = 0;
};
