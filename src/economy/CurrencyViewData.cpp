#include "src/economy/CurrencyViewData.h"

#include "engine/core/Format.h"
#include "src/foundation/DebugsController.h"

namespace Brio::Economy {

CurrencyView* CurrencyViewData::GetViewByCurrency(Currency type) {
    for (auto& view : currencyViews)
        if (view.currency == type) return &view;
    DebugsController::Send(engine::Format("Failed to get CurrencyView with type {0}. Check this SO and make sure it "
                                          "exists in the list.",
                                          CurrencyName(type)),
                           DebugsController::DebugType::Normal);
    return nullptr;
}

}  // namespace Brio::Economy
