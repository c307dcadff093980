#include <chrono>

#include "engine/store/ContentError.h"
#include "src/economy/CurrenciesOverTimeProvider.h"
#include "src/economy/CurrencyOverTimeController.h"
#include "tests/economy/EconomyFixture.h"

using namespace economy_test;
using namespace std::chrono;

namespace {

class RefillOverflowTest : public EconomyTest {
protected:
    CurrencyOverTimeSettings refill{"CoinRefill", Currency::Coins, 1, 1, 0};

    CurrencyOverTimeController* MakeRefill() {
        world.runtime().BeginWakeScope();
        auto* providerObject = engine::GameObject::Create("Refills");
        auto* child = engine::GameObject::Create(refill.name);
        child->transform().SetParent(&providerObject->transform(), false);
        auto* controller = child->AddComponent<CurrencyOverTimeController>();
        controller->settings = &refill;
        providerObject->AddComponent<CurrenciesOverTimeProvider>();
        world.runtime().EndWakeScope();
        return controller;
    }
};

}  // namespace

// The clock counts nanoseconds in 64 bits, so the time from a due moment three centuries back
// to now does not fit that count; a damaged or hand-edited record must still load.
TEST_F(RefillOverflowTest, ADueMomentCenturiesBackPaysTheCatchUpWithoutOverflow) {
    CurrencyManager* manager = MakeManager();
    WriteSave(refill.name, R"({"_resetDate":"1700-01-01T00:00:00Z"})");
    CurrencyOverTimeController* controller = MakeRefill();
    EXPECT_GT(manager->GetAmountOf(Currency::Coins), 2'000'000) << "about 326 years of hourly grants";
    EXPECT_EQ(controller->Reset_date, world.UtcNow() + hours(1));
}

// A period the clock cannot hold (due dates are now + period in nanoseconds) is a content error
// at load, not an overflow at the first grant.
TEST(RefillOverflowContent, APeriodLongerThanTheClockCanHoldNamesTheFileAndField) {
    for (const char* json : {R"({"CurrencyToGive":8,"Amount":1,"HoursToReset":2147483647})",
                             R"({"CurrencyToGive":8,"Amount":1,"HoursToReset":0,"MinutesToReset":2147483647})"}) {
        SCOPED_TRACE(json);
        try {
            CurrencyOverTimeSettings::FromJson(engine::Json::parse(json), "R", "economy/R.json");
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "economy/R.json");
            EXPECT_EQ(e.field(), "MinutesToReset");
        }
    }
    EXPECT_NO_THROW(CurrencyOverTimeSettings::FromJson(
        engine::Json::parse(R"({"CurrencyToGive":8,"Amount":1,"HoursToReset":8760})"), "R", "economy/R.json"));
}
