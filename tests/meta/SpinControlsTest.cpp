/*
 * Builds a spin counter and a spin button in code and checks them against the fixture's currency
 * manager and slot machine. Balance changes are made on the manager and clicks on the button's
 * child buttons; the tests then read back texts, bar progress, interactable flags and the Spin
 * amount. The fixture starts with 3 spins under a cap of 10, which the expected numbers rest on. A
 * test that needs another balance or cap sets it before it makes the widget, so that the widget
 * starts from that value.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/economy/NormalCurrencyButton.h"
#include "src/meta/SpinCounterController.h"
#include "src/meta/SpinSlotMachineButton.h"
#include "src/ui/InstantProgressDisplay.h"
#include "tests/meta/SlotMachineFixture.h"

using namespace meta_test;
using Brio::Economy::Buttons::NormalCurrencyButton;

namespace {

class SpinControlsTest : public SlotMachineTest {
protected:
    SpinCounterController* MakeCounter() {
        // Stays open until the return, so progressDisplay and counterTexts are filled in before
        // the counter wakes. The tests read the texts straight after this call, with no frame
        // between.
        engine::WakeScope scope;
        GameObject* go = GameObject::Create("Counter");
        auto* counter = go->AddComponent<SpinCounterController>();
        counter->progressDisplay = go->AddComponent<InstantProgressDisplay>();
        counter->counterTexts = {go->AddComponent<engine::Text>(), GameObject::Create("Second")->AddComponent<engine::Text>()};
        return counter;
    }
    // A Spin button at price 1 with Active, Inactive and Locked children; started by one frame.
    SpinSlotMachineButton* MakeButton() {
        // Declared outside the inner block because the scope there has to close before the frame
        // below runs, while the pointer is still needed afterwards.
        SpinSlotMachineButton* spin;
        {
            engine::WakeScope scope;
            GameObject* go = GameObject::Create("Spin");
            auto* states = go->AddComponent<MultipleImageButton>();
            for (ButtonState s : {ButtonState::Active, ButtonState::Inactive, ButtonState::Locked}) {
                GameObject* child = GameObject::Create(ToString(s));
                child->transform().SetParent(&go->transform(), false);
                ImageButtonData data;
                data.state = s;
                data.button = child->AddComponent<engine::Button>();
                states->ButtonsData.push_back(std::move(data));
            }
            auto* buy = go->AddComponent<NormalCurrencyButton>();
            buy->currency = Currency::Spin;
            buy->price = 1;
            spin = go->AddComponent<SpinSlotMachineButton>();
            spin->button = buy;
        }
        world.Frame();
        return spin;
    }
    // Goes from the spin button to its NormalCurrencyButton, on to the MultipleImageButton and
    // down to the clickable child for that state. MakeButton doesn't set the middle link itself,
    // so use this only on a button it has returned.
    static engine::Button& Child(SpinSlotMachineButton* b, ButtonState s) {
        return *b->button->button->GetStateButton(s)->button;
    }
};

}  // namespace

TEST_F(SpinControlsTest, TheCounterFollowsTheSpinBalanceAgainstItsCap) {
    SpinCounterController* counter = MakeCounter();
    EXPECT_EQ(counter->maxAmount, 10);
    EXPECT_EQ(counter->counterTexts[0]->text, "3/10");
    EXPECT_EQ(counter->counterTexts[1]->text, "3/10");
    // The bar shows amount over cap: 3 / 10 = 0.3, and 2 / 10 = 0.2 after one spin is spent.
    EXPECT_FLOAT_EQ(counter->progressDisplay->CurrentProgress(), 0.3f);

    manager->SpendCurrency(Currency::Spin, 1);
    EXPECT_EQ(counter->counterTexts[0]->text, "2/10");
    EXPECT_FLOAT_EQ(counter->progressDisplay->CurrentProgress(), 0.2f);

    // A change to another currency must leave the spin texts and the bar as they were.
    manager->AddCurrency(Currency::Coins, 5);
    EXPECT_EQ(counter->counterTexts[0]->text, "2/10");
    EXPECT_FLOAT_EQ(counter->progressDisplay->CurrentProgress(), 0.2f);

    engine::DestroyImmediate(&counter->gameObject());
    manager->SpendCurrency(Currency::Spin, 1);  // a destroyed counter is not called
}

TEST_F(SpinControlsTest, ACapOfZeroShowsAnEmptyBar) {
    // This entry holds the cap for Spin. With a cap of 0 the share 3 / 0 has no usable value, so
    // the bar is expected at 0 while the text still prints both numbers.
    currencies.currencySettings[1].maxAmountAllowed = 0;
    SpinCounterController* counter = MakeCounter();
    EXPECT_EQ(counter->counterTexts[0]->text, "3/0");
    EXPECT_FLOAT_EQ(counter->progressDisplay->CurrentProgress(), 0);
}

TEST_F(SpinControlsTest, TheButtonPaysASpinStartsTheMachineAndIsLockedUntilTheLastLanding) {
    SlotMachineController* machine = MakeMachine();
    SpinSlotMachineButton* spin = MakeButton();
    ASSERT_EQ(spin->button->button->state, ButtonState::Active);
    // Switched off by hand so the last check can tell whether the button touches this child:
    // switching every child back on after the spin would turn it true.
    Child(spin, ButtonState::Locked).interactable = false;

    ASSERT_TRUE(Child(spin, ButtonState::Active).Click());
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 2);
    EXPECT_FALSE(machine->canSpin);
    EXPECT_FALSE(Child(spin, ButtonState::Active).interactable);
    EXPECT_FALSE(Child(spin, ButtonState::Inactive).interactable);
    EXPECT_FALSE(Child(spin, ButtonState::Active).Click()) << "no click reaches it during the spin";
    // Still 2, so the refused second click has not paid for another spin.
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 2);

    // Long enough for the last reel to land, which is when the machine and the two children open
    // again.
    world.Seconds(7);
    EXPECT_TRUE(machine->canSpin);
    EXPECT_TRUE(Child(spin, ButtonState::Active).interactable);
    EXPECT_TRUE(Child(spin, ButtonState::Inactive).interactable);
    EXPECT_FALSE(Child(spin, ButtonState::Locked).interactable) << "Locked is left alone";
}

TEST_F(SpinControlsTest, AClickWithoutSpinsStartsNothing) {
    // Written straight into the data before the button exists, so its first frame already sees 0
    // spins and picks the Inactive state.
    manager->GetCurrencyData(Currency::Spin)->_amount = 0;
    SlotMachineController* machine = MakeMachine();
    SpinSlotMachineButton* spin = MakeButton();
    ASSERT_EQ(spin->button->button->state, ButtonState::Inactive);
    // The click does get through, so it is the empty balance that stops the spin and not a
    // disabled child.
    ASSERT_TRUE(Child(spin, ButtonState::Inactive).Click());
    EXPECT_TRUE(machine->canSpin);
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 0);

    engine::DestroyImmediate(&spin->gameObject());
    machine->StartSpin();  // a destroyed button hears nothing
    world.Seconds(7);
    EXPECT_TRUE(machine->canSpin);
}
