#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "src/economy/Currency.h"
#include "src/ui/MultipleImageButton.h"

namespace Brio::Economy::Buttons {

// A buy button: the Active child of its state button buys, the Inactive child refuses, and the
// shown state follows the balances of its currencies.
class CurrencyButton : public engine::Component {
public:
    Currency currency = Currency::Coins;
    int price = 1;
    std::vector<engine::Ref<engine::Text>> pricesTexts;
    const engine::Template* purchaseFeedback = nullptr;  // optional, copied at the button on each purchase
    engine::Ref<MultipleImageButton> button;             // the state button on this object when left empty
    std::vector<std::function<bool()>> BuyConditions;    // all must hold for Active
    engine::Event<bool> OnPurchase;                      // true after a purchase, false after a refused click

    // Every condition in list order, stopping at the first false; true for an empty list.
    bool CheckBuyConditions() const;

    virtual void CurrencyWasSpent(Currency currenyUsed, int newAmount) = 0;
    virtual void SetPrice(int newPrice);
    virtual void Setup() = 0;
    virtual void UpdateButton() = 0;
    virtual void Buy() = 0;
    virtual void CantBuy() = 0;
    virtual bool HasEnoughCurrency();

protected:
    void Awake() override;
    void Start() override;

    // The steps both kinds of button take in Setup.
    void ConnectStates();
    // The balance, or 0 (with an error) when there is no currency manager.
    int AmountOf(Currency which) const;
    void Spend(Currency which, int amount);
    void WritePrice(int shownPrice);
    void ShowPurchaseFeedback();
    // At the click: the shown state may be stale (a balance changed without an event), so the
    // conditions are asked again; a purchase they refuse is a failed one and the state is redrawn.
    bool CanBuyNow();
};

}  // namespace Brio::Economy::Buttons
