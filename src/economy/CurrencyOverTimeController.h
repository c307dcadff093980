#pragma once
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/store/JsonFile.h"
#include "src/economy/CurrencyOverTimeSettings.h"
#include "src/foundation/ExecutionOrders.h"

namespace Brio::Economy {

// The saved next due moment of a refill: {"_resetDate": "2026-01-01T12:00:00Z"} (UTC).
struct CurrencyOverTimeData {
    engine::Clock::TimePoint _resetDate{};

    engine::Json ToJson() const;
};

// One timed refill: grants on the fixed step when its due moment has passed, and at creation pays
// the periods that passed while the app was closed.
class CurrencyOverTimeController : public engine::Component {
public:
    // Its creation adds currency, so CurrencyManager (order 0) must have loaded the balances first.
    static constexpr int ExecutionOrder = ExecutionOrders::Default + 1;

    CurrencyOverTimeSettings* settings = nullptr;
    engine::Clock::TimePoint Reset_date{};  // the next due moment, UTC

    std::string SavePath(const std::string& dataName) const;
    void LoadData();
    void SaveData();
    bool TimeToGive() const;
    void SetResetDate();
    void Refresh();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void PayMissedPeriods();
};

}  // namespace Brio::Economy
