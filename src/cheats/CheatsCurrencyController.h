#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/economy/Currency.h"

namespace Brio::Cheats {

// A currency row of the cheat menu: plus adds and minus spends the typed amount.
class CheatsCurrencyController : public engine::Component {
public:
    Brio::Economy::Currency targetCurrency = Brio::Economy::Currency::Coins;
    std::int32_t defaultAmount = 100;
    engine::Ref<engine::Text> currencyNameText;
    engine::Ref<engine::Button> plusButton;
    engine::Ref<engine::Button> minusButton;
    engine::Ref<engine::InputField> amountInputField;

    std::int32_t currentAmount = 0;

    void AddCurrency();
    // No balance test: a cheat may take a balance below zero.
    void RemoveCurrency();
    // Bound to the amount field; a text that is not a whole number keeps the amount.
    void UpdateAmount(const std::string& newAmount);

protected:
    void Awake() override;
};

}  // namespace Brio::Cheats
