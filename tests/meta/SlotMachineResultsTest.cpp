/*
 * Tests the choice of symbols and the registry of machines, without running a spin. A draw first
 * tries the queued rigging hooks, newest first, and falls back to one weighted draw per row. The
 * number of rows comes from the current machine, so a test that calls GetDatas makes a machine
 * first. The weighted draw is also tested by itself, on tables local to the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "tests/meta/SlotMachineFixture.h"

using namespace meta_test;

namespace {

// Counts n draws by symbol address. A symbol that is never drawn gets no entry at all, which is
// what lets a test ask for count() == 0.
std::map<SlotMachineSlotData*, int> Draws(const SlotsWeightsSettings& table, int n) {
    std::map<SlotMachineSlotData*, int> counts;
    for (int i = 0; i < n; ++i) ++counts[table.GetRandomDataFromContainer()];
    return counts;
}

}  // namespace

TEST_F(SlotMachineTest, TheWeightedDrawFollowsTheWeightsInListOrder) {
    SlotMachineSlotData a{"A"}, b{"B"}, c{"C"};
    SlotsWeightsSettings table;
    table.datasWeights = {{&a, 1}, {&b, 3}, {&c, 0}};
    auto counts = Draws(table, 4000);
    // The weights sum to 4, so A is due 4000 * 1/4 = 1000 draws and B 3000. The spread is about 27
    // draws, so a tolerance of 150 leaves ample room for chance.
    EXPECT_NEAR(counts[&a], 1000, 150);
    EXPECT_NEAR(counts[&b], 3000, 150);
    EXPECT_EQ(counts.count(&c), 0u) << "weight 0 is never drawn";

    // One symbol in two entries: their weights add up.
    table.datasWeights = {{&a, 1}, {&b, 1}, {&a, 2}};
    counts = Draws(table, 4000);
    // A holds 1 + 2 of a total of 4, hence 3000 of 4000 draws.
    EXPECT_NEAR(counts[&a], 3000, 150);

    // Weights whose sum passes the 32-bit range still draw by weight.
    table.datasWeights = {{&a, 2000000000}, {&b, 2000000000}};
    counts = Draws(table, 1000);
    EXPECT_NEAR(counts[&a], 500, 100);
}

TEST_F(SlotMachineTest, ADrawThatCannotBeMadeSaysSoAndFallsBack) {
    SlotMachineSlotData a{"A"}, b{"B"};
    SlotsWeightsSettings table;
    table.datasWeights = {{&a, 0}, {&b, 0}};
    engine::LogCapture log;
    // Entries exist but no weight is positive, so the first entry is returned along with an error.
    // An empty table has no such entry and gives null.
    EXPECT_EQ(table.GetRandomDataFromContainer(), &a);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "This message should never appear"));

    table.datasWeights.clear();
    EXPECT_EQ(table.GetRandomDataFromContainer(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "List of DatasWeight is empty"));
}

TEST_F(SlotMachineTest, RiggingHooksServeTheLatestFirstOnceEachAndAFailedOneStaysQueued) {
    MakeMachine();
    SlotMachineSlotData* x = symbols[0].get();
    SlotMachineSlotData* y = symbols[1].get();
    Rig({x, x, x});
    Rig({y, y, y});
    EXPECT_EQ(results->GetDatas(), (std::vector<SlotMachineSlotData*>{y, y, y}));
    EXPECT_EQ(results->GetDatas(), (std::vector<SlotMachineSlotData*>{x, x, x}));
    EXPECT_TRUE(results->forcingMethods.empty());

    int tries = 0;
    // A hook that leaves the output empty counts as failed. The draw goes on by weight and the
    // hook is kept for the next one, so two draws call it twice.
    results->forcingMethods.push_back([&](std::vector<SlotMachineSlotData*>&) { ++tries; });
    engine::LogCapture log;
    const auto drawn = results->GetDatas();
    EXPECT_EQ(drawn.size(), 3u) << "one weighted draw per row";
    EXPECT_TRUE(log.Contains("Skipping rigged result and giving random result."));
    EXPECT_TRUE(log.Contains("SlotMachine NOT rigged."));
    results->GetDatas();
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(results->forcingMethods.size(), 1u);
}

TEST_F(SlotMachineTest, TheRegistryKeepsLiveMachinesAndTheNewestIsCurrent) {
    engine::LogCapture log;
    EXPECT_EQ(provider->CurrenctSlotMachine(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Failed to get CurrentSlotMachine from provider."));

    SlotMachineController* first = MakeMachine();
    SlotMachineController* second = MakeMachine();
    EXPECT_EQ(provider->CurrenctSlotMachine(), second);
    EXPECT_EQ(results->CurrentSlotMachine(), second);

    // Adding a machine already in the registry warns and changes nothing, so the count stays 2.
    provider->AddSlotMachine(first);
    EXPECT_EQ(provider->slotMachinesStored.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Tried to add a existing SlotMachineController"));

    engine::Destroy(&second->gameObject());
    // Once the frame has run, the destroyed machine has left the registry by itself. The older one
    // is current again, and removing the destroyed one by hand merely warns.
    world.Frame();
    EXPECT_EQ(provider->CurrenctSlotMachine(), first);
    provider->RemoveSlotMachine(second);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Tried to remove a SlotMachineController that doesnt exist"));
    EXPECT_EQ(provider->slotMachinesStored.size(), 1u);
}

TEST_F(SlotMachineTest, ADuplicateProviderListensToNothing) {
    GameObject::Create("Again")->AddComponent<SlotMachineProvider>();
    EXPECT_EQ(SlotMachineProvider::Instance.Get(), provider);
    // One listener means that the second provider did not subscribe; with two, each new machine
    // would be handled twice.
    EXPECT_EQ(SlotMachineEvents::OnSlotMachineGenerated.Count(), 1u);
}

TEST_F(SlotMachineTest, AShuffledCopyLeavesTheContainerInOrder) {
    const auto before = container.slotDatas;
    auto shuffled = container.GetShuffled();
    EXPECT_EQ(container.slotDatas, before);
    // Both copies are sorted by address, so the comparison covers which symbols are present and
    // not their order.
    std::sort(shuffled.begin(), shuffled.end());
    auto sorted = before;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shuffled, sorted);
}
