#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "src/economy/Currency.h"

namespace Brio::Economy::Display {

// Shows the icon of a currency, from the current game mode's CurrencyViewData.
class CurrencyIconDisplay : public engine::Component {
public:
    Currency currency = Currency::Coins;
    engine::Ref<engine::Image> icon;  // the image on this object when left empty

protected:
    void Awake() override;
};

}  // namespace Brio::Economy::Display
