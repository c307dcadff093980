/*
 * Drives a seven-slot rack through simulated time and checks placement, merging, queueing, losing,
 * warnings and clearing. Pick starts the rack's AddObj coroutine and returns at once, so a test
 * advances the world before it looks at the result. Model reads the rack's own list and
 * SlotContents reads the slot objects; on a settled rack that has not lost, the two agree. The
 * waits are worked out from the fixture's timings, so changing those shifts the checks made
 * partway through a move.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/rack/RackFixture.h"

using namespace racktest;
using engine::LogCapture;

namespace {

class MatchRack : public RackWorld {
public:
    void SetUp() override {
        RackWorld::SetUp();
        MakeRack();
    }
};

// The before string must already be grouped by type and free of triples, because Fill places its
// letters one by one and the slots are then compared with the string itself: "ABA" would settle as
// "AAB".
struct PlacementCase {
    const char* before;
    char item;
    const char* after;  // the settled rack
    int merges;
    const char* log;    // a line the placement logs, or ""
    bool loses;
};

}  // namespace

TEST_F(MatchRack, PlacementGroupsByTypeMergesTriplesAndLosesWhenFull) {
    // In "AAB" the new A goes in behind the two As and pushes B to index 3; the triple merges and
    // B returns to index 0. With six items in the rack, a seventh that makes no triple loses: a
    // type the rack lacks logs LOSE 0, one it already holds logs LOSE 1.
    const PlacementCase cases[] = {
        {"ABD", 'A', "AABD...", 0, "", false},
        {"AAB", 'A', "B......", 1, "", false},
        // One slot free: the third A takes it without a shift and merges.
        {"BCDEAA", 'A', "BCDE...", 1, "", false},
        {"ABCDEE", 'E', "ABCD...", 1, "", false},
        {"ABCDEF", 'G', "ABCDEF.", 0, "LOSE 0", true},
        {"ABCDEF", 'C', "ABCDEF.", 0, "LOSE 1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.item);
        // Clearing also lifts the freeze a losing case leaves behind; without that, the next Fill
        // would queue its items and place none.
        rack->ClearRack();
        world.Seconds(0.5f);
        ResetLives();
        merges = 0;
        Fill(c.before);
        ASSERT_EQ(SlotContents().substr(0, std::string(c.before).size()), c.before);
        LogCapture log;
        Pick(c.item);
        world.Seconds(1.5f);
        EXPECT_EQ(Model(), c.after);
        EXPECT_EQ(merges, c.merges);
        if (c.loses) {
            EXPECT_TRUE(log.Contains(c.log));
            EXPECT_EQ(log.Count("LOSE CUZ RACK FULL"), 1);
            EXPECT_TRUE(lives->lost);
            EXPECT_EQ(lives->GameOverReason(), 1);
            EXPECT_EQ(DebugLifeLose(), "2");
            // The losing item flies into the last slot; the model and the count stay.
            EXPECT_EQ(rack->slotList[6]->Item()->name(), std::string("Item") + c.item);
            EXPECT_EQ(rack->slotsFilled(), 6);
            EXPECT_TRUE(rack->addingObj);
        } else {
            EXPECT_FALSE(lives->lost);
            EXPECT_EQ(SlotContents(), c.after);
            // A settled rack has no gaps, so the index of the first dot is the item count:
            // "AABD..." gives 4.
            EXPECT_EQ(rack->slotsFilled(), static_cast<int>(std::string(c.after).find('.')));
            EXPECT_FALSE(rack->addingObj);
        }
    }
}

TEST_F(MatchRack, PickUpsInOneFrameQueueAndArePlacedInTurnWithoutTheSelectedWait) {
    CollectibleObj* a = Pick('A');
    CollectibleObj* b = Pick('B');
    CollectibleObj* c = Pick('C');
    // The first pick-up begins its placement at once and does not enter the queue, so two of the
    // three wait there.
    EXPECT_EQ(rack->queuedItems.size(), 2u);
    EXPECT_TRUE(Match3Manager::RackAnimation(b->gameObject())->GetBool("Selected"));
    // The first waits spinAnimDelay (0.1 s), then is placed.
    world.Seconds(0.05f);
    EXPECT_EQ(rack->slotsFilled(), 0);
    world.Seconds(0.07f);
    EXPECT_EQ(rack->slotsFilled(), 1);
    EXPECT_EQ(Model(), "A......");
    // Its placement ends spinAnimDelay + move (0.3 s) later; the next is placed at once then.
    world.Seconds(0.25f);
    // About 0.37 s have passed, short of the 0.4 s at which A is finished; the next look is at
    // about 0.44 s. If B waited its own 0.1 s it would be placed at 0.5 s and miss that look.
    EXPECT_EQ(rack->slotsFilled(), 1);
    world.Seconds(0.07f);
    EXPECT_EQ(Model(), "AB.....");
    EXPECT_EQ(rack->queuedItems.size(), 1u);
    world.Seconds(0.32f);
    EXPECT_EQ(Model(), "ABC....");
    world.Seconds(1);
    EXPECT_EQ(SlotContents(), "ABC....");
    EXPECT_EQ(a->transform().parent(), rack->slotList[0]->itemParent.Get());
    EXPECT_NEAR(c->transform().localPosition().Magnitude(), 0, 1e-4f);
    EXPECT_FALSE(rack->addingObj);
}

TEST_F(MatchRack, ALossFreezesTheRackUntilClearRackDropsRackAndQueue) {
    Fill("ABCDEF");
    engine::LogCapture log;
    Pick('G');
    world.Seconds(1);
    ASSERT_EQ(log.Count("LOSE CUZ RACK FULL"), 1);
    // After a loss addingObj stays true, so this item joins the queue and is not taken from it.
    CollectibleObj* late = Pick('A');
    world.Seconds(2);
    EXPECT_EQ(rack->queuedItems.size(), 1u);
    EXPECT_EQ(Model(), "ABCDEF.");

    // These references turn false once their object is destroyed, which shows that clearing
    // destroys what sits in the slots but merely forgets what is queued.
    engine::Ref<GameObject> inSlot = &rack->slotList[0]->Item()->transform().gameObject();
    engine::Ref<GameObject> queued = &late->gameObject();
    rack->rackWarning->SetActive(true);
    rack->ClearRack();
    world.Frame();
    EXPECT_FALSE(inSlot);
    EXPECT_TRUE(queued);
    EXPECT_EQ(Model(), ".......");
    EXPECT_EQ(rack->slotsFilled(), 0);
    EXPECT_TRUE(rack->queuedItems.empty());
    EXPECT_FALSE(rack->rackWarning->activeSelf());
    // The rack takes pick-ups again; the dropped one is never placed.
    Pick('B');
    world.Seconds(1);
    EXPECT_EQ(Model(), "B......");
    EXPECT_EQ(log.Count("LOSE CUZ RACK FULL"), 1);
}

TEST_F(MatchRack, TheRevivesRequestClearsTheRackAndTheLivesManagerSeesTheRackWarning) {
    EXPECT_EQ(lives->rackWarning.Get(), rack->rackWarning.Get());
    Fill("AB");
    lives->OnClearRack.Raise();
    world.Frame();
    EXPECT_EQ(Model(), ".......");
    EXPECT_EQ(SlotContents(), ".......");
}

TEST_F(MatchRack, OneSlotLeftWarnsThenHidesAfterTwoSecondsAndAMergeClearsTheSlots) {
    Fill("ABCDD");
    EXPECT_FALSE(rack->rackWarning->activeSelf());
    Pick('E');
    world.Seconds(0.15f);
    ASSERT_EQ(rack->slotsFilled(), 6);
    EXPECT_TRUE(rack->rackWarning->activeSelf());
    EXPECT_TRUE(rack->rackFlashWarning->activeSelf());
    world.Seconds(0.3f);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(rack->slotList[k]->slotAnimator->GetBool("Warning")) << k;
    EXPECT_TRUE(rack->slotList[6]->slotAnimator->GetBool("WarningLast"));
    world.Seconds(2.2f);
    EXPECT_FALSE(rack->rackWarning->activeSelf());
    // The slots keep warning until a check finds more than one slot free.
    EXPECT_TRUE(rack->slotList[0]->slotAnimator->GetBool("Warning"));
    // The third D takes the seventh slot but completes a triple, so the rack merges instead of
    // losing and drops to four items.
    Pick('D');
    world.Seconds(2);
    EXPECT_EQ(Model(), "ABCE...");
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(rack->slotList[k]->slotAnimator->GetBool("Warning")) << k;
    EXPECT_FALSE(rack->slotList[6]->slotAnimator->GetBool("WarningLast"));
}

// The third A brings the count to six, the number that raises the warning in the test before, but
// its triple is already merging and will free three slots.
TEST_F(MatchRack, NoWarningWhenOneSlotIsLeftWhileAMergeRuns) {
    Fill("BCDAA");
    Pick('A');
    world.Seconds(0.12f);
    ASSERT_TRUE(rack->isMerging);
    ASSERT_EQ(rack->slotsFilled(), 6);
    world.Seconds(2);
    EXPECT_FALSE(rack->rackWarning->activeSelf());
    EXPECT_EQ(Model(), "BCD....");
    EXPECT_EQ(merges, 1);
}

TEST_F(MatchRack, AMergeTakesMoveFloatAndJoinTimeAndRaisesOnMergeOnce) {
    Fill("AA");
    LogCapture log;
    Pick('A');
    world.Seconds(0.1f + 0.02f);  // placed
    ASSERT_TRUE(rack->isMerging);
    // move 0.2 + float up 0.3 + join 0.1
    world.Seconds(0.55f);
    EXPECT_EQ(merges, 0);
    EXPECT_TRUE(rack->isMerging);
    world.Seconds(0.1f);
    EXPECT_EQ(merges, 1);
    EXPECT_FALSE(rack->isMerging);
    auto fx = Effects();
    EXPECT_EQ(std::count(fx.begin(), fx.end(), 9), 1);
    world.Frame();
    EXPECT_EQ(rack->mergerParent->childCount(), 0);
    EXPECT_EQ(SlotContents(), ".......");
}

TEST_F(MatchRack, AnItemThatGoesWhileItWaitsIsSkippedAndTheRackCarriesOn) {
    CollectibleObj* gone = Pick('A');
    CollectibleObj* next = Pick('B');
    // A is still in its 0.1 s wait here, and B is queued behind it.
    engine::Destroy(&gone->gameObject());
    world.Seconds(1);
    EXPECT_EQ(Model(), "B......");
    EXPECT_EQ(next->transform().parent(), rack->slotList[0]->itemParent.Get());
    // A queued item that goes is passed over as well.
    Pick('C');
    CollectibleObj* queued = Pick('D');
    Pick('E');
    engine::Destroy(&queued->gameObject());
    world.Seconds(2);
    EXPECT_EQ(Model(), "BCE....");
    EXPECT_FALSE(rack->addingObj);
}

TEST_F(MatchRack, AMergeAfterTheRackWasClearedMergesNothing) {
    Fill("AA");
    Pick('A');
    world.Seconds(0.15f);
    ASSERT_TRUE(rack->isMerging);
    // The clear lands in the middle of the merge. The merge must then end without raising OnMerge
    // or taking its three items off a count that is already 0.
    rack->ClearRack();
    world.Seconds(2);
    EXPECT_FALSE(rack->isMerging);
    EXPECT_EQ(merges, 0);
    EXPECT_EQ(rack->slotsFilled(), 0);
    Fill("B");
    EXPECT_EQ(Model(), "B......");
}

TEST_F(MatchRack, AShiftOutsideTheRackIsRefused) {
    Fill("AB");
    LogCapture log;
    // Index 6 is the last slot, so a shift to the right from there would run past the end; -1 lies
    // before the first slot.
    rack->ShiftElementsRight(rack->matchList, 6);
    rack->ShiftElementsRight(rack->matchList, -1);
    EXPECT_EQ(log.Count("Index is out of bounds."), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Index is out of bounds."));
    EXPECT_EQ(Model(), "AB.....");
}
