#pragma once
#include "engine/core/Object.h"
#include "src/foundation/ExecutionOrders.h"
#include "src/foundation/PersistentSingleton.h"

namespace Brio::Economy {
class CurrencyViewData;
class CurrenciesSettings;
}  // namespace Brio::Economy
namespace Brio::UI::Windows {
class WindowSettings;
}
namespace Brio::Feedbacks {
class FeedbacksContainer;
}

// Holds editor-set references to the global settings assets; modules read their settings
// through the game mode's container instead.
class GlobalSettingsProvider : public PersistentSingleton<GlobalSettingsProvider> {
public:
    static constexpr int ExecutionOrder = ExecutionOrders::GlobalSettingsProvider;

    Brio::Economy::CurrencyViewData* currencyViewData = nullptr;
    Brio::UI::Windows::WindowSettings* windowSettings = nullptr;
    Brio::Economy::CurrenciesSettings* currenciesSettings = nullptr;
    Brio::Feedbacks::FeedbacksContainer* TargetFeedbacksContainer = nullptr;
};
