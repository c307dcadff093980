#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "src/economy/Currency.h"

namespace Brio::Economy::Display {

// Writes a balance into the text on its object, shortened to K, M and B.
class CurrencyDisplay : public engine::Component {
public:
    Currency currency = Currency::Coins;
    engine::Ref<engine::Text> displayText;  // the text on this object when left empty

    virtual void TransactionCompleted(Currency currencyUsed, int amount);
    // Shows the manager's balance; the argument is not used.
    virtual void UpdateDisplay(int amount);

protected:
    void Awake() override;
    // The balance, or 0 (with an error) when there is no currency manager.
    int CurrentBalance() const;
    void Show(int amount);
};

}  // namespace Brio::Economy::Display
