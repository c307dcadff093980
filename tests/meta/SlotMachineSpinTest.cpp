/*
 * Follows whole spins in game time, from the layout of the rows to the prize. MakeMachine lays out
 * the rows, Rig fixes the outcome, StartSpin sets the rows off in turn, and world.Seconds lets the
 * time pass. Rows announce their landings and the machine announces the end through static events,
 * which SpinLog records with their times. The distances follow from the fixture's sizes: slots are
 * 110 units apart, and a landing covers 380 units per second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "tests/meta/SlotMachineFixture.h"

using namespace meta_test;

namespace {

// Landing times of rows and of the machine, in game seconds since the spin began.
struct SpinLog {
    std::vector<std::pair<SlotMachineRow*, float>> rows;
    std::vector<float> machine;
    int starts = 0;
    // Set by the test just before StartSpin; the recorded times are measured from it.
    float t0 = 0;
    engine::Subscription subs[3];
    // The handlers capture this log's address, so the log has to stay where it was built.
    SpinLog() {
        subs[0] = SlotMachineEvents::OnSpinFinished.Subscribe(
            [this](SlotMachineRow* r) { rows.emplace_back(r, engine::Time::time() - t0); });
        subs[1] = SlotMachineEvents::OnMachineFinishedSpin.Subscribe(
            [this] { machine.push_back(engine::Time::time() - t0); });
        subs[2] = SlotMachineEvents::OnMachineStartSpin.Subscribe([this] { ++starts; });
    }
    // The events are static and outlive the log, so a handler left subscribed would write to a
    // destroyed object on the next spin.
    ~SpinLog() {
        SlotMachineEvents::OnSpinFinished.Unsubscribe(subs[0]);
        SlotMachineEvents::OnMachineFinishedSpin.Unsubscribe(subs[1]);
        SlotMachineEvents::OnMachineStartSpin.Unsubscribe(subs[2]);
    }
};

}  // namespace

TEST_F(SlotMachineTest, EveryRowGetsItsSymbolsAndCopiesOfTheFirstThree) {
    struct Case {
        int symbols;
        std::size_t slots;
        int warnings;
    };
    // A row adds up to three copies: 4 + 3 = 7 slots, 2 + 2 = 4 and 1 + 1 = 2. When fewer than
    // three can be copied, each of the three rows warns once.
    for (Case c : {Case{4, 7, 0}, Case{2, 4, 3}, Case{1, 2, 3}}) {
        UseSymbols(c.symbols);
        engine::LogCapture log;
        SlotMachineController* machine = MakeMachine();
        ASSERT_EQ(machine->rows.size(), 3u);
        EXPECT_TRUE(log.Contains("Rows.count doesnt match Config.numberOfRows. Creating new Rows."));
        EXPECT_EQ(log.Count("doesnt have enough Datas to duplicate datas at the end"), c.warnings) << c.symbols;
        for (auto& row : machine->rows) {
            ASSERT_EQ(row->slots.size(), c.slots) << c.symbols;
            // Slot k + n has to show the same symbol as slot k. With n = 4 this compares slots 4,
            // 5 and 6 with slots 0, 1 and 2.
            for (std::size_t k = 0; k + static_cast<std::size_t>(c.symbols) < c.slots; ++k)
                EXPECT_EQ(row->slots[k + static_cast<std::size_t>(c.symbols)]->currentData, row->slots[k]->currentData);
            // The symbol's picture is shown.
            EXPECT_EQ(row->slots[0]->centerElement->sprite, row->slots[0]->currentData->icon);
        }
        // Destroyed at once and not at the next frame, because the next UseSymbols frees the
        // symbols that these rows show.
        engine::DestroyImmediate(&machine->gameObject());
    }
}

TEST_F(SlotMachineTest, RowsPlacedInTheSceneStayWhenTheirCountMatches) {
    // The scene supplies one row and the config asks for one, so the machine keeps it and merely
    // fills it with its 4 + 3 slots.
    config.numberOfRows = 1;
    SlotMachineController* machine;
    SlotMachineRow* placed;
    {
        engine::WakeScope scope;
        GameObject* go = GameObject::Create("Machine");
        placed = engine::Instantiate<SlotMachineRow>(engine::Templates::Get(RowTemplate), &go->transform());
        machine = go->AddComponent<SlotMachineController>();
        machine->Config = &config;
        machine->rows = {placed};
    }
    engine::LogCapture log;
    world.Frame();
    ASSERT_EQ(machine->rows.size(), 1u);
    EXPECT_EQ(machine->rows[0].Get(), placed);
    EXPECT_EQ(placed->slots.size(), 7u);
    EXPECT_FALSE(log.Contains("Creating new Rows."));
}

TEST_F(SlotMachineTest, RowsAreLaidOutAndAimedAtTheCentringSlot) {
    SlotMachineController* machine = MakeMachine();
    SlotMachineRow& row = Row(machine, 0);
    // 7 slots of 100 with 10 between: H = 760, h = 50.
    EXPECT_FLOAT_EQ(row.layoutHeight, 760);
    EXPECT_FLOAT_EQ(row.halfSlotSize, 50);
    // The strip is 760 high and the window 320, so it can travel (760 - 320) / 2 = 220 either way.
    // At -220 slots 0 to 2 are in view and at 220 their copies, slots 4 to 6, so a jump from one
    // end to the other shows the same picture.
    EXPECT_FLOAT_EQ(row.minY, -220);
    EXPECT_FLOAT_EQ(row.maxY, 220);
    EXPECT_FLOAT_EQ(StripY(row), -220);

    // The first symbol of the order is found at its copy, slot n.
    row.WantedSlotData(row.slots[0]->currentData);
    EXPECT_EQ(row.targetSlot.Get(), row.slots[4].Get());
    // Slot 3 is centred at 0, and each slot further on adds 110: slot 4 gives 110 and slot 2 gives
    // -110. Centring slot 0 would take -330, which is outside the range, so its copy is used.
    EXPECT_FLOAT_EQ(row.targetY, 110);
    row.WantedSlotData(row.slots[2]->currentData);
    EXPECT_EQ(row.targetSlot.Get(), row.slots[2].Get());
    EXPECT_FLOAT_EQ(row.targetY, -110);

    // A symbol the row does not hold keeps the previous target.
    SlotMachineSlotData stranger{"Stranger"};
    row.WantedSlotData(&stranger);
    // The wish is recorded even though no slot matches; the target slot and its position stay as
    // they were.
    EXPECT_EQ(row.WantedData, &stranger);
    EXPECT_EQ(row.targetSlot.Get(), row.slots[2].Get());
    EXPECT_FLOAT_EQ(row.targetY, -110);
}

TEST_F(SlotMachineTest, ASpinStartsTheRowsInTurnAndEachLandsAfterItsPasses) {
    SlotMachineController* machine = MakeMachine();
    SlotMachineSlotData* s1 = symbols[1].get();
    Rig({s1, s1, s1});
    SpinLog spins;
    spins.t0 = engine::Time::time();
    machine->StartSpin();
    EXPECT_FALSE(machine->canSpin);
    EXPECT_EQ(machine->slotsSpinning, 3);
    EXPECT_EQ(spins.starts, 1);

    // Rows start 0.2 seconds apart. At 0.1 only row 0 has moved; at 0.3 row 1 has too, while row 2
    // waits until 0.4.
    world.Seconds(0.1f);
    EXPECT_GT(StripY(Row(machine, 0)), -220);
    EXPECT_FLOAT_EQ(StripY(Row(machine, 1)), -220);
    world.Seconds(0.2f);
    EXPECT_GT(StripY(Row(machine, 1)), -220);
    EXPECT_FLOAT_EQ(StripY(Row(machine, 2)), -220);

    machine->StartSpin();  // ignored while spinning
    EXPECT_EQ(spins.starts, 1);

    // The last row starts at 0.4 and needs five seconds for its passes. Even a landing of 330
    // units adds less than 0.9, so all three rows are down well within this time.
    world.Seconds(7);
    ASSERT_EQ(spins.rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SlotMachineRow& row = Row(machine, i);
        EXPECT_EQ(spins.rows[i].first, &row);
        EXPECT_EQ(row.targetSlot->currentData, s1);
        EXPECT_FLOAT_EQ(StripY(row), row.targetY);
        // Five passes of a second, then the landing at H / 2 = 380 units per second.
        const float expected = 0.2f * static_cast<float>(i) + 5 + std::fabs(row.targetY - row.minY) / 380;
        // The tolerance of 0.05 allows for landings being noticed at whole frames.
        EXPECT_NEAR(spins.rows[i].second, expected, 0.05f) << "row " << i;
    }
    ASSERT_EQ(spins.machine.size(), 1u);
    // The machine reports once, at the moment the last row lands.
    EXPECT_FLOAT_EQ(spins.machine[0], spins.rows[2].second);
    EXPECT_TRUE(machine->canSpin);
}

TEST_F(SlotMachineTest, WithoutPassesARowGoesStraightToItsLanding) {
    config.numberOfSpins = 0;
    config.numberOfRows = 1;
    SlotMachineController* machine = MakeMachine();
    SlotMachineRow& row = Row(machine, 0);
    Rig({row.slots[0]->currentData});  // found at its copy, slot 4
    SpinLog spins;
    spins.t0 = engine::Time::time();
    machine->StartSpin();
    world.Seconds(1);
    ASSERT_EQ(spins.rows.size(), 1u);
    EXPECT_FLOAT_EQ(row.targetY, 110);
    // From the start at -220 to the target at 110 is 330 units, which at 380 per second takes
    // about 0.87 seconds.
    EXPECT_NEAR(spins.rows[0].second, 330.0f / 380, 0.05f);
}

TEST_F(SlotMachineTest, AFullMatchRunsTheSymbolsPrizeAndAnythingElsePaysTheBaseReward) {
    config.BaseReward = 7;
    SlotMachineController* machine = MakeMachine();
    PrizeSymbol* a = symbols[0].get();
    PrizeSymbol* b = symbols[1].get();
    Rig({a, a, a});
    machine->StartSpin();
    world.Seconds(7);
    EXPECT_EQ(a->prizes, 1);
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 0);

    // Captured after the first spin, so the messages checked below belong to the second one.
    engine::LogCapture log;
    Rig({a, a, b});
    machine->StartSpin();
    world.Seconds(7);
    EXPECT_EQ(a->prizes, 1);
    // Two of three is no match: no prize is added, and the coins go from 0 to the base reward of
    // 7.
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 7);
    EXPECT_TRUE(log.Contains("Giving Base Reward..."));
    // Rows are counted from 1 in the log, so row 3 is the third entry, b, whose name is
    // \"Symbol1\".
    EXPECT_TRUE(log.Contains("Row 3 rigged data is: Symbol1"));
}

TEST_F(SlotMachineTest, TheBaseRewardEffectSitsAtTheScreenCentreInWholePixels) {
    // Odd sizes make the rounding visible: half of 721 is 360.5 and half of 1281 is 640.5, and the
    // effect has to sit at 360 and 640.
    engine::Screen::SetSize(721, 1281);
    engine::Templates::Register("MetaTestCoins", [] { return GameObject::Create("Coins"); });
    config.BaseRewardFeedback = engine::TemplateRef("MetaTestCoins");
    MakeMachine();
    GameObject::Find("Machine")->GetComponent<SlotMachineActions>()->GiveBaseReward();
    GameObject* effect = GameObject::Find("Coins");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), engine::Vector3(360, 640, 0));
    world.Seconds(4.1f);
    EXPECT_EQ(GameObject::Find("Coins"), nullptr);
}

TEST_F(SlotMachineTest, TheRightButtonSpendsASpinOnlyWhenTheMachineIsIdleAndSpinsAreLeft) {
    SlotMachineController* machine = MakeMachine();
    manager->GetCurrencyData(Currency::Spin)->_amount = 1;
    world.PressMouse(1);
    // The button is held down across a whole frame, so the update of that frame sees the press
    // before it is released.
    world.Frame();
    world.ReleaseMouse(1);
    EXPECT_FALSE(machine->canSpin);
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 0);

    // Refilled on purpose: a spin is available again, so the running spin is the sole reason for
    // refusing this press.
    manager->GetCurrencyData(Currency::Spin)->_amount = 1;
    world.PressMouse(1);
    world.Frame();
    world.ReleaseMouse(1);
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 1) << "nothing is spent during a spin";

    world.Seconds(7);
    // Now the machine is idle but no spin is left, so the press starts nothing and the amount does
    // not drop below 0.
    manager->GetCurrencyData(Currency::Spin)->_amount = 0;
    world.PressMouse(1);
    world.Frame();
    world.ReleaseMouse(1);
    EXPECT_TRUE(machine->canSpin);
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 0);
}

TEST_F(SlotMachineTest, ASpinWithMissingSymbolsStillLandsAndPaysTheBaseReward) {
    config.BaseReward = 2;
    SlotMachineController* machine = MakeMachine();
    SpinLog spins;
    // A rigged result one symbol short, then an empty weights table.
    Rig({symbols[0].get(), symbols[0].get()});
    machine->StartSpin();
    world.Seconds(7);
    weights.datasWeights.clear();
    engine::LogCapture log;
    machine->StartSpin();
    world.Seconds(7);
    // One message per row, since each of the three weighted draws finds the table empty.
    EXPECT_EQ(log.Count("List of DatasWeight is empty"), 3);
    EXPECT_TRUE(log.Contains("Row 1 rigged data is: none"));
    EXPECT_EQ(spins.machine.size(), 2u);
    EXPECT_EQ(symbols[0]->prizes, 0);
    // Both spins end and each pays the base reward: 2 + 2 = 4.
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 4);
}

TEST_F(SlotMachineTest, AMachineCannotSpinBeforeItIsLaidOut) {
    SlotMachineController* machine;
    {
        engine::WakeScope scope;
        machine = GameObject::Create("Machine")->AddComponent<SlotMachineController>();
        machine->Config = &config;
    }
    // No frame has run yet, so there are no laid-out rows to move. StartSpin is then ignored and
    // counts no row as spinning; the first frame makes the machine ready.
    EXPECT_FALSE(machine->canSpin);
    machine->StartSpin();
    EXPECT_EQ(machine->slotsSpinning, 0);
    world.Frame();
    EXPECT_TRUE(machine->canSpin);
}

TEST_F(SlotMachineTest, ALandingOnASymbolWithAnEffectShowsItInFrontOfTheSlotForTwoSeconds) {
    engine::Templates::Register("MetaTestSparkle", [] { return GameObject::Create("Sparkle"); });
    symbols[2]->landingOnFeedback = engine::TemplateRef("MetaTestSparkle");
    config.numberOfRows = 1;
    config.numberOfSpins = 0;
    SlotMachineController* machine = MakeMachine();
    Rig({symbols[2].get()});
    machine->StartSpin();
    // With no passes, even a landing of 330 units ends after about 0.87 seconds, so the effect is
    // already there after one second.
    world.Seconds(1);
    GameObject* sparkle = GameObject::Find("Sparkle");
    ASSERT_NE(sparkle, nullptr);
    const engine::Vector3 slot = Row(machine, 0).targetSlot->transform().position();
    EXPECT_EQ(sparkle->transform().position(), slot + engine::Vector3(0, 0, 1));
    // Three seconds have now passed since the start. An effect that appeared by 0.87 and lasts two
    // seconds is gone by 2.87.
    world.Seconds(2);
    EXPECT_EQ(GameObject::Find("Sparkle"), nullptr);
}
