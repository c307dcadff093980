#include <gtest/gtest.h>

#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyOverTimeSettings.h"

using namespace Brio::Economy;

TEST(EconomyContent, TheShippedAssetsLoad) {
    auto currencies =
        CurrenciesSettings::FromJson(engine::Assets::LoadJson("economy/CurrenciesSettings.json"), "economy/CurrenciesSettings.json");
    ASSERT_NE(currencies->GetCorrectSettingsFromCurrency(Currency::Coins), nullptr);
    CurrencySettings* spin = currencies->GetCorrectSettingsFromCurrency(Currency::Spin);
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->hasMax);

    auto refill = CurrencyOverTimeSettings::FromJson(engine::Assets::LoadJson("economy/CurrencyOverTime/SpinRefill.json"),
                                                     "SpinRefill", "economy/CurrencyOverTime/SpinRefill.json");
    EXPECT_EQ(refill->CurrencyToGive, Currency::Spin);
    EXPECT_GT(refill->PeriodSeconds(), 0);
}

TEST(EconomyContent, AMalformedCurrencyListNamesTheFileAndTheEntry) {
    struct Bad {
        const char* json;
        const char* field;
    };
    for (Bad b : {Bad{R"({"currencySettings":[{"currency":"Coins"},{"currency":"Gems"}]})", "currencySettings[1].currency"},
                  Bad{R"({"currencySettings":[{"currency":1,"hasMax":"yes"}]})", "currencySettings[0].hasMax"},
                  Bad{R"({"currencySettings":[{"startingAmount":3}]})", "currencySettings[0].currency"},
                  Bad{R"({"currencySettings":{}})", "currencySettings"}}) {
        SCOPED_TRACE(b.json);
        try {
            CurrenciesSettings::FromJson(engine::Json::parse(b.json), "economy/C.json");
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "economy/C.json");
            EXPECT_EQ(e.field(), b.field);
        }
    }
}
