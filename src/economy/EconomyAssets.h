#pragma once
#include <string>

#include "src/economy/CurrencyOverTimeSettings.h"

namespace Brio::Economy {

// The economy's content assets.
//   content/settings/<name>.json                  CurrenciesSettings and CurrencyViewData, listed
//                                                 by a game mode's settings container
//   content/economy/CurrencyOverTime/<name>.json  one refill each, named by its file
class EconomyAssets {
public:
    // Lets settings containers list the types "CurrenciesSettings" and "CurrencyViewData"; call
    // before a game mode is loaded.
    static void RegisterSettingsTypes();
    // Loaded once: a second load of a name returns the same asset. A missing or malformed file
    // throws engine::ContentError naming the file and the field.
    static CurrencyOverTimeSettings& LoadRefill(const std::string& name);
};

}  // namespace Brio::Economy
