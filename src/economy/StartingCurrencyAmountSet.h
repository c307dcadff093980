#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "src/economy/Currency.h"
#include "src/foundation/ExecutionOrders.h"

namespace Brio::Economy {

// Sets a balance to a fixed amount when it is created, whatever was loaded.
class StartingCurrencyAmountSet : public engine::Component {
public:
    // After CurrencyManager (order 0) has loaded the balances, so the loaded value is the one replaced.
    static constexpr int ExecutionOrder = ExecutionOrders::Default + 1;

    Currency targetCurrency = Currency::Coins;
    std::int32_t startingAmount = 5;

protected:
    void Awake() override;
};

}  // namespace Brio::Economy
