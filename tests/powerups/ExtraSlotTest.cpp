#include "tests/powerups/PowerUpFixture.h"

using namespace poweruptest;

namespace {

class ExtraSlot : public PowerUpWorld {
protected:
    engine::Animator* SlotAnimator(int i) { return rack->slotList[static_cast<std::size_t>(i)]->slotAnimator.Get(); }
};

}  // namespace

// Six items in a rack of seven: the eighth slot shows, the rack gets two free slots and shrinks
// to fit, the one-slot warning clears, and the loss now comes at seven of eight.
TEST_F(ExtraSlot, WidensTheRackOnce) {
    Fill("ABCDEF");
    ASSERT_TRUE(SlotAnimator(6)->GetBool("WarningLast"));
    ASSERT_TRUE(SlotAnimator(0)->GetBool("Warning"));

    ASSERT_TRUE(rack->Powerup_ExtraSlot());
    EXPECT_TRUE(rack->extraSloted);
    EXPECT_EQ(rack->_maxSlots, 8);
    ASSERT_EQ(rack->slotList.size(), 8u);
    EXPECT_EQ(rack->slotList[7].Get(), rack->slotsParent->GetChild(7)->gameObject().GetComponent<Slot>());
    EXPECT_TRUE(rack->slotsParent->GetChild(7)->gameObject().activeSelf());
    EXPECT_TRUE(SlotAnimator(7)->GetBool("ExtraSlot"));
    EXPECT_EQ(Model(), "ABCDEF..");
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{"Use_ExtraSlot_1"});
    EXPECT_EQ(Effects().back(), 7);
    world.Frame();
    EXPECT_FALSE(SlotAnimator(6)->GetBool("WarningLast"));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(SlotAnimator(i)->GetBool("Warning")) << i;

    world.Seconds(0.6f);
    engine::Transform& rackRoot = rack->gameObject().transform();
    EXPECT_NEAR(rackRoot.localScale().x, 0.16f, 1e-4f);
    EXPECT_NEAR(rackRoot.localScale().z, 0.16f, 1e-4f);
    EXPECT_NEAR(rackRoot.localPosition().x, -0.15f, 1e-4f);

    // A second use changes nothing and sends nothing.
    EXPECT_FALSE(rack->Powerup_ExtraSlot());
    EXPECT_EQ(rack->slotList.size(), 8u);
    EXPECT_EQ(rack->matchList.size(), 8u);
    EXPECT_EQ(CustomEvents().size(), 1u);

    Fill("G");
    EXPECT_EQ(Model(), "ABCDEFG.");
    EXPECT_FALSE(lives->losing);
    Fill("A");
    EXPECT_TRUE(lives->losing);
    EXPECT_EQ(DebugLifeLose(), "2") << "the rack's loss";

    // The revive's clear keeps the eighth slot for the rest of the level.
    rack->ClearRack();
    EXPECT_EQ(rack->slotList.size(), 8u);
    EXPECT_TRUE(rack->extraSloted);
}

// A rack without its extra slot object refuses instead of widening the model past its slots.
TEST_F(ExtraSlot, RefusesWithoutTheSlotObject) {
    engine::DestroyImmediate(&rack->slotsParent->GetChild(7)->gameObject());
    world.Frame();
    EXPECT_FALSE(rack->Powerup_ExtraSlot());
    EXPECT_FALSE(rack->extraSloted);
    EXPECT_EQ(rack->matchList.size(), 7u);
    EXPECT_TRUE(CustomEvents().empty());
}
