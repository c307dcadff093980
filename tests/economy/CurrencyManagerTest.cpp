/*
 * Pins down how the currency manager loads, changes, reports and saves balances. Each test
 * prepares save files or settings first, because the manager reads them when it is made, and then
 * checks amounts, the recorded event strings, log messages and the files written. The fixture's
 * settings start Coins at 10 without a cap in play and Spin at 90 with a cap of 100, and most
 * expected numbers follow from these. Later tests wake several components in one scope to check
 * that the manager loads before the setters and refills that depend on it.
 */
#include <limits>

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/store/DataFolder.h"
#include "src/economy/CurrenciesOverTimeProvider.h"
#include "src/economy/StartingCurrencyAmountSet.h"
#include "tests/economy/EconomyFixture.h"

using namespace economy_test;
using engine::LogCapture;
using engine::LogType;
using Strings = std::vector<std::string>;

TEST_F(EconomyTest, FreshInstallStartsEveryCurrencyAtItsStartingAmountAndWritesNothing) {
    LogCapture log;
    CurrencyManager* manager = MakeManager();
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 10);
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 90);
    // Starting amounts live in memory until a save, so an install that was only opened leaves no
    // file behind.
    EXPECT_FALSE(engine::Files::Exists(SaveFile("Coins")));
    EXPECT_FALSE(log.Contains("Loaded CurrencyData"));
}

TEST_F(EconomyTest, BalancesRoundTripThroughTheirFilesOnPauseAndQuitOnly) {
    CurrencyManager* manager = MakeManager();
    manager->AddCurrency(Currency::Coins, 5);

    // The argument tells whether the application is pausing; false means it resumes, which must
    // not save even though the balance has changed.
    world.runtime().RaiseApplicationPause(false);
    EXPECT_FALSE(engine::Files::Exists(SaveFile("Coins"))) << "resuming writes nothing";

    LogCapture log;
    world.runtime().RaiseApplicationPause(true);
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":15})");
    EXPECT_EQ(ReadSave("Spin"), R"({"_currency":8,"_amount":90})");
    EXPECT_TRUE(log.Contains(LogType::Info, "Saved CurrencyData at path: " + SaveFile("Coins")));

    // Spending does not test the balance, so 90 - 100 gives -10. The negative value must survive
    // the file as well.
    manager->SpendCurrency(Currency::Spin, 100);
    world.runtime().RaiseApplicationQuit();
    EXPECT_EQ(ReadSave("Spin"), R"({"_currency":8,"_amount":-10})");

    // The first manager has to be gone before the next is made, or the new one would count as a
    // duplicate and load nothing.
    engine::DestroyImmediate(&manager->gameObject());
    // Drops the save messages, so the check below sees only what the new manager logs.
    log.Clear();
    CurrencyManager* next = MakeManager();
    EXPECT_EQ(next->GetAmountOf(Currency::Coins), 15);
    EXPECT_EQ(next->GetAmountOf(Currency::Spin), -10);
    EXPECT_TRUE(log.Contains(LogType::Info, "Loaded CurrencyData at path: " + SaveFile("Spin")));
}

TEST_F(EconomyTest, ADamagedFileIsReportedKeptAsideAndReadAsTheStartingAmount) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The cases are cut off JSON, valid JSON that is not a record, an amount of the wrong type,
    // and an amount of 99999999999, which does not fit a 32 bit int.
    for (Case c : {Case{"{\"_currency\":1,", "parse"}, Case{"[1,2]", "expected a record"},
                   Case{R"({"_currency":1,"_amount":"lots"})", "_amount"},
                   Case{R"({"_currency":1,"_amount":99999999999})", "_amount"}}) {
        SCOPED_TRACE(c.text);
        // Removes the copy left by the previous case, so finding one below proves that this case
        // made it.
        engine::Files::Delete(SaveFile("Coins") + ".corrupt");
        WriteSave("Coins", c.text);
        LogCapture log;
        CurrencyManager* manager = MakeManager();
        EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 10);
        EXPECT_TRUE(log.Contains(LogType::Error, "CurrencyData at path: " + SaveFile("Coins") + " could not be read"));
        EXPECT_TRUE(engine::Files::Exists(SaveFile("Coins") + ".corrupt")) << "the damaged file is kept";
        // The copy must hold the damaged text unchanged, byte for byte, so that the balance could
        // still be recovered by hand.
        EXPECT_EQ(engine::Files::ReadAllText(SaveFile("Coins") + ".corrupt").value_or(""), c.text);
        engine::DestroyImmediate(&manager->gameObject());
    }
}

TEST_F(EconomyTest, AFileNamingAnotherCurrencyKeepsItsBalanceUnderTheFilesCurrency) {
    WriteSave("Coins", R"({"_currency":8,"_amount":42})");
    LogCapture log;
    CurrencyManager* manager = MakeManager();
    // The file name decides which currency the balance belongs to. The 42 stays with Coins, and
    // Spin keeps its 90 although the file names currency 8.
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 42);
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 90);
    EXPECT_TRUE(log.Contains(LogType::Error, "field \"_currency\""));
    // The next save repairs the mismatch by writing the currency number that belongs to the file,
    // 1 for Coins.
    manager->SaveData();
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":42})");
}

TEST_F(EconomyTest, ACurrencyListedTwiceKeepsOneBalanceAndItsFileIsNotOverwrittenByAStaleCopy) {
    currencies.currencySettings.push_back({Currency::Coins, 500, false, 0});
    LogCapture log;
    CurrencyManager* manager = MakeManager();
    EXPECT_TRUE(log.Contains(LogType::Warning, "Currency Coins is listed more than once"));
    // The second entry for Coins adds no record; the two are Coins and Spin.
    ASSERT_EQ(manager->AllCurrencyDatas.size(), 2u);
    manager->AddCurrency(Currency::Coins, 7);
    manager->SaveData();
    // 10 + 7 = 17 shows that the first entry won. A second record starting at 500 would share this
    // file and could overwrite the real balance on saving.
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":17})");
}

TEST_F(EconomyTest, AddingRespectsTheCapAndReportsTheAmountAskedFor) {
    // The events column lists the expected strings in order: currency, new balance and, for a
    // gain, the amount asked for.
    struct Case {
        int start;
        int amount;
        int expected;
        Strings events;
    };
    const Case cases[] = {
        {90, 30, 100, {"Gained Spin 100 30", "Updated Spin 100"}},
        {100, 5, 100, {}},                 // at the cap: nothing changes, no event
        {120, 5, 120, {}},                 // a loaded balance above the cap stays there
        {50, -20, 30, {"Gained Spin 30 -20", "Updated Spin 30"}},
        {10, 20, 30, {"Gained Spin 30 20", "Updated Spin 30"}},
    };
    CurrencyManager* manager = MakeManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // Sets the start directly, which raises no event and can go past the cap, as the 120 case
        // needs.
        manager->GetCurrencyData(Currency::Spin)->_amount = c.start;
        events.clear();
        LogCapture log;
        manager->AddCurrency(Currency::Spin, c.amount);
        EXPECT_EQ(manager->GetAmountOf(Currency::Spin), c.expected);
        EXPECT_EQ(events, c.events);
        // A refused add is silent for listeners but still logged, so both outcomes leave a trace
        // in the log.
        if (c.events.empty())
            EXPECT_TRUE(log.Contains("Already have MaxAmount of currency Spin. No currency will be added."));
        else
            EXPECT_TRUE(log.Contains(engine::Format("Gained</color> {0} of currency Spin. New amount: {1}", c.amount,
                                                    c.expected)));
    }
}

TEST_F(EconomyTest, SpendingIsNotTestedHereSoCallersAskCanSpendFirst) {
    CurrencyManager* manager = MakeManager();
    EXPECT_TRUE(manager->CanSpend(Currency::Coins, 10));
    EXPECT_FALSE(manager->CanSpend(Currency::Coins, 11));
    LogCapture log;
    manager->SpendCurrency(Currency::Coins, 25);
    // 10 - 25 = -15: callers have to ask CanSpend first if the balance must not go below zero.
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), -15);
    EXPECT_EQ(events, (Strings{"Spent Coins -15 25", "Updated Coins -15"}));
    EXPECT_TRUE(log.Contains("<color=#FF0000FF>Spent</color> 25 from currency Coins. New amount: -15"));
}

TEST_F(EconomyTest, HandlersSeeTheNewBalanceAndTheChangeEventComesBeforeTheUpdate) {
    CurrencyManager* manager = MakeManager();
    Strings seen;
    auto gained = CurrencyEvents::OnCurrencyGained.Subscribe(
        [&](Currency c, int, int) { seen.push_back("gained sees " + std::to_string(manager->GetAmountOf(c))); });
    // Declared before it is assigned, so the handler can capture it by reference and remove itself
    // while it runs.
    engine::Subscription updated;
    updated = CurrencyEvents::OnCurrencyUpdated.Subscribe([&](Currency c, int) {
        seen.push_back("updated sees " + std::to_string(manager->GetAmountOf(c)));
        CurrencyEvents::OnCurrencyUpdated.Unsubscribe(updated);  // leaving during the raise is safe
    });
    manager->AddCurrency(Currency::Coins, 4);
    // Only the gain handler is left by now, so this adds one line to the list, not two.
    manager->AddCurrency(Currency::Coins, 1);
    EXPECT_EQ(seen, (Strings{"gained sees 14", "updated sees 14", "gained sees 15"}));
    // The events are global and outlive the test, while the handler refers to locals of this
    // function, so it must be removed before returning.
    CurrencyEvents::OnCurrencyGained.Unsubscribe(gained);
}

TEST_F(EconomyTest, ResetRaisesOnlyTheUpdateAndOnlyWhenAsked) {
    CurrencyManager* manager = MakeManager();
    // Without the flag the balance drops to 0 in silence, and listeners keep what they last
    // showed.
    manager->ResetCurrency(Currency::Coins, false);
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 0);
    EXPECT_TRUE(events.empty());
    manager->ResetCurrency(Currency::Spin, true);
    EXPECT_EQ(events, (Strings{"Updated Spin 0"}));
}

TEST_F(EconomyTest, ACurrencyWithoutARecordReadsAsZeroAndChangesNothing) {
    CurrencyManager* manager = MakeManager();
    LogCapture log;
    // A missing record reads as 0, so a caller cannot tell it from an empty balance by the number;
    // the error in the log is the difference.
    EXPECT_EQ(manager->GetAmountOf(Currency::Magnets), 0);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Failed to get CurrencyData with currency Magnets. Make sure it exists inside CurrencySettings."));
    EXPECT_EQ(manager->GetCurrencyData(Currency::Magnets), nullptr);
    EXPECT_FALSE(manager->CanSpend(Currency::Magnets, 1));
    manager->SpendCurrency(Currency::Magnets, 1);
    manager->ResetCurrency(Currency::Magnets, true);
    manager->AddCurrency(Currency::Magnets, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "Failed to get CurrencySettings with currency Magnets."));
    EXPECT_TRUE(log.Contains(LogType::Error, "CurrencySettings for Magnets do not exist. Make sure it exists, No "
                                             "currency was added..."));
    // Still Coins and Spin only: none of the failed calls creates a record for Magnets.
    EXPECT_EQ(manager->AllCurrencyDatas.size(), 2u);
}

TEST_F(EconomyTest, BalancesStopAtTheEdgesOfTheirRangeInsteadOfWrapping) {
    CurrencyManager* manager = MakeManager();
    // 10 plus the largest int would overflow, so the balance stops at the maximum.
    manager->AddCurrency(Currency::Coins, std::numeric_limits<int>::max());
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), std::numeric_limits<int>::max());
    manager->ResetCurrency(Currency::Coins, false);
    manager->SpendCurrency(Currency::Coins, 5);
    // From -5 the exact result would be -2147483652, four below the smallest int, so the balance
    // stops at -2147483648.
    manager->SpendCurrency(Currency::Coins, std::numeric_limits<int>::max());
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), std::numeric_limits<int>::min());
}

TEST_F(EconomyTest, TheBackpackPaysItsEntriesThroughTheCapsAndEmpties) {
    CurrencyManager* manager = MakeManager();
    // Currency collected in a level waits in the backpack and touches neither balances nor events
    // until it is collected.
    manager->AddLevelCurrency(Currency::Spin, 20);
    manager->AddLevelCurrency(Currency::Coins, 3);
    manager->AddLevelCurrency(Currency::Coins, 4);
    manager->CollectLevelCurrency();
    // The two Coins entries were merged into one gain of 7. Spin goes first, as it was added
    // first, and 90 + 20 stops at the cap of 100.
    EXPECT_EQ(events, (Strings{"Gained Spin 100 20", "Updated Spin 100", "Gained Coins 17 7", "Updated Coins 17"}));
    EXPECT_TRUE(manager->backpack.empty());

    manager->AddLevelCurrency(Currency::Coins, 1);
    manager->RemoveLevelCurrency(Currency::Coins);
    manager->RemoveLevelCurrency(Currency::Spin);  // absent: created, logged and removed again
    EXPECT_TRUE(manager->backpack.empty());
}

TEST_F(EconomyTest, ASecondManagerIsADuplicateAndLoadsNothing) {
    CurrencyManager* first = MakeManager();
    auto* second = engine::GameObject::Create("Again")->AddComponent<CurrencyManager>();
    // The first manager stays the instance, so balances already in memory are not replaced by a
    // fresh load.
    EXPECT_EQ(CurrencyManager::Instance.Raw(), first);
    EXPECT_FALSE(second->IsAlive());
}

TEST_F(EconomyTest, TheStartingAmountReplacesTheLoadedBalanceWithOneGainAndOneUpdate) {
    WriteSave("Coins", R"({"_currency":1,"_amount":40})");
    CurrencyManager* manager = MakeManager();
    {
        // The scope delays waking, so the defaults can be checked and the amount changed to 7
        // before the setter applies it.
        engine::WakeScope scope;
        auto* setter = engine::GameObject::Create("Start")->AddComponent<StartingCurrencyAmountSet>();
        EXPECT_EQ(setter->targetCurrency, Currency::Coins);
        EXPECT_EQ(setter->startingAmount, 5);
        setter->startingAmount = 7;
    }
    // The result is 7, not 40 + 7 = 47: the loaded balance is replaced. Listeners see one gain of
    // 7, with no extra update for the reset to zero.
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 7);
    EXPECT_EQ(events, (Strings{"Gained Coins 7 7", "Updated Coins 7"}));
}

TEST_F(EconomyTest, InOneSceneTheManagerLoadsBeforeTheStartingAmountIsSet) {
    // Created first, woken later: the setter and refills run after the manager by their order.
    WriteSave("Spin", R"({"_currency":8,"_amount":3})");
    {
        engine::WakeScope scope;
        auto* setter = engine::GameObject::Create("Start")->AddComponent<StartingCurrencyAmountSet>();
        setter->targetCurrency = Currency::Spin;
        setter->startingAmount = 50;
        engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
    }
    // Had the manager loaded after the setter, the 3 from the file would stand here. The events
    // also show that the cap of 100 is not in the way.
    EXPECT_EQ(CurrencyManager::Instance->GetAmountOf(Currency::Spin), 50);
    EXPECT_EQ(events, (Strings{"Gained Spin 50 50", "Updated Spin 50"}));
}

TEST_F(EconomyTest, AModeWithoutCurrenciesSettingsIsReportedAndLeavesNoBalances) {
    // Has to happen before the manager is made, since it looks up its settings while waking.
    modeSettings.AllSettings.clear();
    LogCapture log;
    CurrencyManager* manager = MakeManager();
    EXPECT_TRUE(log.Contains(LogType::Error, "the current game mode has no CurrenciesSettings"));
    EXPECT_TRUE(manager->AllCurrencyDatas.empty());
    // With no records, adding and saving must be harmless calls that neither crash nor raise
    // events.
    manager->AddCurrency(Currency::Coins, 1);
    manager->SaveData();
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(EconomyTest, InOneSceneTheRefillCatchUpIsPaidOntoTheLoadedBalance) {
    WriteSave("Coins", R"({"_currency":1,"_amount":40})");
    // The controller keeps a pointer to this local, so it has to be declared outside the scope and
    // stay alive through the wake.
    CurrencyOverTimeSettings refill{"CoinRefill", Currency::Coins, 2, 1, 0};
    WriteSave("CoinRefill", R"({"_resetDate":"2026-01-01T11:30:00Z"})");
    {
        engine::WakeScope scope;
        auto* refills = engine::GameObject::Create("Refills");
        auto* child = engine::GameObject::Create("CoinRefill");
        // The refill controller sits on a child of the object that carries the provider, so the
        // parent link must be in place before both wake.
        child->transform().SetParent(&refills->transform(), false);
        child->AddComponent<CurrencyOverTimeController>()->settings = &refill;
        refills->AddComponent<CurrenciesOverTimeProvider>();
        engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
    }
    // The loaded 40 plus a catch-up of 2. Paying onto the starting amount would give 12, and
    // loading after the payment would give 40.
    EXPECT_EQ(CurrencyManager::Instance->GetAmountOf(Currency::Coins), 42);
}

TEST_F(EconomyTest, TheDebugKeyAddsTenCoinsInTheFrameItGoesDown) {
    CurrencyManager* manager = MakeManager();
    world.Key(engine::KeyCode::C, 5);
    // One press adds 10 once, from 10 to 20; the key staying down in later frames adds nothing
    // more.
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 20);
    world.runtime().app.isDebugBuild = false;
    world.Key(engine::KeyCode::C);
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 30) << "in release builds too";
}
