/*
 * Builds one power-up button at a time, taps it and checks what a tap may change: the balances,
 * the look the player sees, the use event sent and the state of the rack. Balances and levels are
 * set before MakeButton, because SetBalance writes the amount directly and the button is started
 * inside that call. Changes that a live button has to notice go through AddCurrency instead. Tests
 * that need several uses let 1.6 seconds pass between taps.
 */
#include <algorithm>

#include "src/economy/CurrencyEvents.h"
#include "tests/powerups/PowerUpFixture.h"

using namespace poweruptest;

namespace {

class PowerUpButton : public PowerUpWorld {
protected:
    // Counts exact matches of the whole event name, level suffix included, among the custom events
    // recorded since the log was last cleared in SetUp.
    int Uses(const std::string& id) {
        auto events = CustomEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), id));
    }
};

}  // namespace

// The templates are instantiated directly here, because MakeButton overwrites coinCost and would
// hide the value the template carries.
TEST_F(PowerUpButton, ShippedContent) {
    RegisterPowerupTemplates();
    PowerUp* magnet = engine::Instantiate<PowerUp>(engine::Templates::Get("PowerUp_Magnet"));
    EXPECT_EQ(magnet->currency, Currency::Magnets);
    EXPECT_GT(magnet->coinCost, 0);
    EXPECT_NE(magnet->hapticsSettings, nullptr);
    PowerUp* extra = engine::Instantiate<PowerUp>(engine::Templates::Get("PowerUp_ExtraSlot"));
    EXPECT_EQ(extra->currency, Currency::ExtraSlots);
    EXPECT_GT(extra->coinCost, 0);
}

// Below its unlock level a button shows its locked look, listens to nothing and a tap does nothing.
TEST_F(PowerUpButton, LockedBelowTheUnlockLevel) {
    struct Case {
        const char* templateName;
        int level;
        bool locked;
    };
    // The two unlock levels differ so that a mix-up shows: against the other button's limit, the
    // magnet on level 3 would be locked and the extra slot on level 4 would be open. The limit
    // itself already unlocks.
    onboarding->magnetUnlockLevel = 3;
    onboarding->extraSlotUnlockLevel = 5;
    const Case cases[] = {
        {"PowerUp_Magnet", 2, true},    {"PowerUp_Magnet", 3, false},     {"PowerUp_Magnet", 9, false},
        {"PowerUp_ExtraSlot", 4, true}, {"PowerUp_ExtraSlot", 5, false}, {"PowerUp_ExtraSlot", 0, true},
    };
    SetBalance(Currency::Magnets, 1);
    SetBalance(Currency::ExtraSlots, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templateName) + " on level " + std::to_string(c.level));
        lanes->currentLevel = c.level;
        // Other objects may listen to this event too, so the check below compares with the count
        // before the button exists.
        const std::size_t listenersBefore = Brio::Economy::CurrencyEvents::OnCurrencyUpdated.Count();
        PowerUp* button = MakeButton(c.templateName, 10);
        EXPECT_EQ(button->locked(), c.locked);
        EXPECT_EQ(Shown(button->lockedButton.Get()), c.locked);
        EXPECT_EQ(button->activeButton->onClick.RuntimeListenerCount(), c.locked ? 0u : 1u);
        EXPECT_EQ(Brio::Economy::CurrencyEvents::OnCurrencyUpdated.Count(), listenersBefore + (c.locked ? 0 : 1));
        // One of each stock is at hand, so unchanged balances mean the tap was refused and not
        // that it could not be paid.
        if (c.locked) {
            Tap(button);
            EXPECT_TRUE(CustomEvents().empty());
            EXPECT_EQ(Balance(Currency::Magnets), 1);
            EXPECT_EQ(Balance(Currency::ExtraSlots), 1);
        }
        // The frame comes before the next listener count is taken. A listener that left later,
        // during MakeButton's own frame, would put that case's count one short.
        engine::Destroy(&button->gameObject());
        world.Frame();
    }
}

// Stock is used first, one per tap, even when coins arrive meanwhile; then coins pay; a short
// balance buys nothing; a tap within 1.5 seconds of a use is ignored and charges nothing.
TEST_F(PowerUpButton, StockFirstThenCoins) {
    SetBalance(Currency::Magnets, 2);
    SetBalance(Currency::Coins, 100);
    PowerUp* button = MakeButton("PowerUp_Magnet", 50);
    EXPECT_EQ(Look(button), "active stock:2");
    currencyManager->AddCurrency(Currency::Coins, 5);
    EXPECT_EQ(Look(button), "active stock:2") << "a coin change leaves the stock look";

    // The rack is empty here. The magnet still works, as it then creates three items of the last
    // type, so the use is real and is charged.
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Balance(Currency::Magnets), 1);
    EXPECT_EQ(Balance(Currency::Coins), 105);
    EXPECT_EQ(Look(button), "active stock:1");
    EXPECT_TRUE(rack->magnetInUse);
    Tap(button);
    EXPECT_EQ(Balance(Currency::Magnets), 1) << "ignored while input is paused";
    EXPECT_EQ(Uses("Use_Magnet_1"), 1);

    // 1.6 seconds outlasts both the 1.5 second pause and the magnet's flight of about 0.3 seconds,
    // so neither can refuse the next tap.
    world.Seconds(1.6f);
    Tap(button);
    EXPECT_EQ(Balance(Currency::Magnets), 0);
    EXPECT_EQ(Balance(Currency::Coins), 105);
    EXPECT_EQ(Look(button), "active price:50");

    world.Seconds(1.6f);
    Tap(button);
    EXPECT_EQ(Balance(Currency::Coins), 55);
    EXPECT_EQ(Look(button), "active price:50");
    world.Seconds(1.6f);
    Tap(button);
    EXPECT_EQ(Balance(Currency::Coins), 5);
    EXPECT_EQ(Look(button), "inactive");
    // Four uses: two from stock and two at 50 coins, which takes 105 coins to 55 and then to 5.
    EXPECT_EQ(Uses("Use_Magnet_1"), 4);

    // The active look is hidden now; even a tap that reached it buys nothing on a short balance.
    world.Seconds(1.6f);
    // Click fails on the hidden look, so the handler is also called directly to reach its own
    // balance check.
    EXPECT_FALSE(Tap(button));
    button->OnActiveButtonClicked();
    EXPECT_EQ(Balance(Currency::Coins), 5);
    EXPECT_EQ(Uses("Use_Magnet_1"), 4);
    EXPECT_FALSE(rack->magnetInUse);

    // 5 + 45 is exactly the price of 50, so a balance equal to the price is enough to bring the
    // active look back.
    currencyManager->AddCurrency(Currency::Coins, 45);
    EXPECT_EQ(Look(button), "active price:50");
}

// A use the rack refuses costs nothing and does not use up a one-use button; a real use does.
TEST_F(PowerUpButton, RefusedUseIsNotCharged) {
    SetShownLevel(12);
    SetBalance(Currency::Coins, 500);
    PowerUp* button = MakeButton("PowerUp_ExtraSlot", 200, true);
    EXPECT_EQ(Look(button), "active price:200");
    ASSERT_TRUE(rack->Powerup_ExtraSlot());  // taken by another way first
    // The click itself succeeds although the rack refuses the use, so the result of Tap says
    // nothing about whether anything was bought.
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Balance(Currency::Coins), 500);
    EXPECT_FALSE(button->used);
    EXPECT_EQ(Look(button), "active price:200");
    // The single event comes from the direct call on the rack; the refused tap added none.
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{"Use_ExtraSlot_12"});
}

TEST_F(PowerUpButton, OneUsePerLevel) {
    SetShownLevel(12);
    SetBalance(Currency::Coins, 500);
    PowerUp* button = MakeButton("PowerUp_ExtraSlot", 200, true);
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Balance(Currency::Coins), 300);
    EXPECT_TRUE(button->used);
    EXPECT_TRUE(rack->extraSloted);
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{"Use_ExtraSlot_12"});
    // The 300 coins left would still pay 200, so the inactive look comes from the use and not from
    // the balance.
    EXPECT_EQ(Look(button), "inactive");
    EXPECT_FALSE(BadgeShown(button->inactivePriceText.Get()));

    // The coin change gives the button a reason to refresh, and the wait ends the input pause.
    // With 310 coins against a price of 200, what still blocks the purchase is the earlier use.
    currencyManager->AddCurrency(Currency::Coins, 10);
    world.Seconds(1.6f);
    EXPECT_EQ(Look(button), "inactive") << "the used look stays for the level";
    button->OnActiveButtonClicked();
    EXPECT_EQ(Balance(Currency::Coins), 310);
}

// The magnet's button sends the shown level number with its id.
TEST_F(PowerUpButton, MagnetAnalyticsId) {
    SetShownLevel(7);
    SetBalance(Currency::Magnets, 1);
    Fill("AB");
    PowerUp* button = MakeButton("PowerUp_Magnet", 50);
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{"Use_Magnet_7"});
}
