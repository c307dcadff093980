#include <chrono>

#include "src/economy/CurrenciesOverTimeProvider.h"
#include "src/economy/CurrencyOverTimeController.h"
#include "tests/economy/EconomyFixture.h"

using namespace economy_test;
using namespace std::chrono;

namespace {

class RefillReviewTest : public EconomyTest {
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
TEST_F(RefillReviewTest, ADueMomentCenturiesBackPaysTheCatchUpWithoutOverflow) {
    CurrencyManager* manager = MakeManager();
    WriteSave(refill.name, R"({"_resetDate":"1700-01-01T00:00:00Z"})");
    CurrencyOverTimeController* controller = MakeRefill();
    EXPECT_GT(manager->GetAmountOf(Currency::Coins), 2'000'000) << "about 326 years of hourly grants";
    EXPECT_EQ(controller->Reset_date, world.UtcNow() + hours(1));
}
