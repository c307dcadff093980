#include <gtest/gtest.h>

#include "tests/meta/SlotMachineFixture.h"

using namespace meta_test;

// A rigging hook may change the hook list while it runs (arm a follow-up, or drop every hook);
// the draw must then remove the hook it used, and only that one.
TEST_F(SlotMachineTest, AHookThatChangesTheHookListWhileItRunsIsTheOneRemoved) {
    MakeMachine();
    SlotMachineSlotData* x = symbols[0].get();
    SlotMachineSlotData* y = symbols[1].get();

    // Delivers and arms a follow-up: the follow-up stays queued, the used hook leaves.
    results->forcingMethods.push_back([this, x, y](std::vector<SlotMachineSlotData*>& out) {
        out = {x, x, x};
        Rig({y, y, y});
    });
    EXPECT_EQ(results->GetDatas(), (std::vector<SlotMachineSlotData*>{x, x, x}));
    ASSERT_EQ(results->forcingMethods.size(), 1u);
    EXPECT_EQ(results->GetDatas(), (std::vector<SlotMachineSlotData*>{y, y, y}));
    EXPECT_TRUE(results->forcingMethods.empty());

    // Delivers and clears the list itself: nothing is left to remove.
    results->forcingMethods.push_back([this, x](std::vector<SlotMachineSlotData*>& out) {
        out = {x, x, x};
        results->forcingMethods.clear();
    });
    EXPECT_EQ(results->GetDatas(), (std::vector<SlotMachineSlotData*>{x, x, x}));
    EXPECT_TRUE(results->forcingMethods.empty());
    EXPECT_EQ(results->GetDatas().size(), 3u) << "the next draw is by weight";
}
