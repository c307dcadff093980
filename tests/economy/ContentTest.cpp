/*
 * Loads the real currency, view and refill assets through the same loaders the economy uses, then
 * feeds broken JSON to the two list parsers. The first test registers the settings types and
 * checks that the loaded objects have the expected type and contents. The second checks that a
 * rejected document yields a ContentError carrying the file and the exact path of the bad field.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyOverTimeSettings.h"
#include "src/economy/CurrencyViewData.h"
#include "src/economy/EconomyAssets.h"
#include "src/gameflow/GameModeAssets.h"

using namespace Brio::Economy;
using Brio::GameModes::GameModeAssets;

namespace {
struct EconomyContent : ::testing::Test {
    // Assets are held in a global store. Clearing it in the destructor also covers tests that stop
    // early at an ASSERT, so nothing loaded leaks into the next one.
    ~EconomyContent() override { engine::Assets::Clear(); }
};
}  // namespace

TEST_F(EconomyContent, TheShippedAssetsLoadThroughTheSettingsTypesAndTheRefillLoader) {
    // LoadSettings picks the type by its name, so the types have to be registered before the first
    // load.
    EconomyAssets::RegisterSettingsTypes();
    // The loader returns a base reference. Casting the pointer gives null on a wrong type, which
    // the next line can report, where a reference cast would throw.
    auto* currencies = dynamic_cast<CurrenciesSettings*>(&GameModeAssets::LoadSettings("CurrenciesSettings", "AlphaCurrencies"));
    ASSERT_NE(currencies, nullptr);
    ASSERT_NE(currencies->GetCorrectSettingsFromCurrency(Currency::Coins), nullptr);
    CurrencySettings* spin = currencies->GetCorrectSettingsFromCurrency(Currency::Spin);
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->hasMax);

    auto* views = dynamic_cast<CurrencyViewData*>(&GameModeAssets::LoadSettings("CurrencyViewData", "AlphaCurrencyViews"));
    ASSERT_NE(views, nullptr);
    CurrencyView* coin = views->GetViewByCurrency(Currency::Coins);
    ASSERT_NE(coin, nullptr);
    // Compares addresses, not contents: the view must point to the very sprite in the store.
    EXPECT_EQ(coin->icon, engine::Assets::Find<engine::Sprite>("CoinIcon")) << "icons are shared sprite assets";

    CurrencyOverTimeSettings& refill = EconomyAssets::LoadRefill("SpinRefill");
    // Loading the same name twice must give the same object, so users of a refill share one
    // instance.
    EXPECT_EQ(&refill, &EconomyAssets::LoadRefill("SpinRefill"));
    EXPECT_EQ(refill.name, "SpinRefill");
    EXPECT_EQ(refill.CurrencyToGive, Currency::Spin);
    EXPECT_GT(refill.PeriodSeconds(), 0);
    EXPECT_THROW(EconomyAssets::LoadRefill("NoSuchRefill"), engine::ContentError);
}

TEST_F(EconomyContent, AMalformedCurrencyListNamesTheFileAndTheEntry) {
    struct Bad {
        const char* json;
        const char* field;
        bool views;
    };
    // Indexes in the field path count from zero, so an unknown name in the second entry is
    // reported as currencySettings[1]. A missing currency is reported under its own path, and a
    // list of the wrong type under the list's name alone.
    for (Bad b : {Bad{R"({"currencySettings":[{"currency":"Coins"},{"currency":"Gems"}]})", "currencySettings[1].currency", false},
                  Bad{R"({"currencySettings":[{"currency":1,"hasMax":"yes"}]})", "currencySettings[0].hasMax", false},
                  Bad{R"({"currencySettings":[{"startingAmount":3}]})", "currencySettings[0].currency", false},
                  Bad{R"({"currencySettings":{}})", "currencySettings", false},
                  Bad{R"({"currencyViews":[{"currency":"Coins","icon":3}]})", "currencyViews[0].icon", true}}) {
        SCOPED_TRACE(b.json);
        try {
            if (b.views)
                CurrencyViewData::FromJson(engine::Json::parse(b.json), "settings/C.json");
            else
                CurrenciesSettings::FromJson(engine::Json::parse(b.json), "settings/C.json");
            // Reached only when the parser did not throw. An exception of another type passes the
            // catch below and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "settings/C.json");
            EXPECT_EQ(e.field(), b.field);
        }
    }
}
