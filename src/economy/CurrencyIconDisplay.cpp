#include "src/economy/CurrencyIconDisplay.h"

#include "src/economy/CurrencyViewData.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameModeProvider.h"

namespace Brio::Economy::Display {

void CurrencyIconDisplay::Awake() {
    if (!icon) icon = GetComponent<engine::Image>();
    auto& provider = GameModes::GameModeProvider::Instance;
    Settings::SettingsContainer* settings = provider ? provider->CurrentSettings() : nullptr;
    // A mode without icon data (already reported by the lookup) leaves the image as it is.
    auto* views = settings ? settings->GetSettings<CurrencyViewData>() : nullptr;
    CurrencyView* view = views ? views->GetViewByCurrency(currency) : nullptr;
    if (view && icon) icon->sprite = view->icon;
}

}  // namespace Brio::Economy::Display
