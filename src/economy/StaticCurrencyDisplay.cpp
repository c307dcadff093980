#include "src/economy/StaticCurrencyDisplay.h"

#include "src/economy/CurrencyEvents.h"

namespace Brio::Economy::Display {

void StaticCurrencyDisplay::Awake() {
    CurrencyDisplay::Awake();
    // Bound to this display, so the hub drops it when the display is destroyed.
    CurrencyEvents::OnCurrencyUpdated.Subscribe(this, &StaticCurrencyDisplay::TransactionCompleted);
}

}  // namespace Brio::Economy::Display
