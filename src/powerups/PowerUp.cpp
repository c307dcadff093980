/*
 * Drives a power-up button from level lock to payment. Start decides once whether the button is
 * locked; an unlocked one listens for currency changes and picks its look from the stock first and
 * the coins second. The look is also state: a tap pays from whichever source the stock badge
 * indicates, after checking that the source can still cover it. The rack runs the power-up before
 * anything is spent. Currency events and a per-frame comparison both lead to CheckCanBuy, which
 * keeps the look in step.
 */
#include "src/powerups/PowerUp.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/economy/CurrencyEvents.h"
#include "src/economy/CurrencyManager.h"
#include "src/playfield/LanesSpawner.h"
#include "src/rack/Match3Manager.h"
#include "src/ui/HapticsSettings.h"

using Brio::Economy::Currency;
using Brio::Economy::CurrencyEvents;
using Brio::Economy::CurrencyManager;
using engine::Log;

namespace {

// Seconds during which further taps are dropped after the rack has been asked.
constexpr float InputPause = 1.5f;

}  // namespace

// CallPowerUp passes this same name to Invoke, so the two strings must stay equal or ignoreInput
// would not be cleared.
void PowerUp::Awake() { BindMethod("EnableInput", &PowerUp::EnableInput); }

// The unlock level itself is open: with an unlock level of 5, index 4 is locked and index 5 is
// not. Currencies other than the two power-ups are never locked.
bool PowerUp::LockedOnLevel(int levelIndex) const {
    if (currency != Currency::ExtraSlots && currency != Currency::Magnets) return false;
    OnboardingSetup* setup = OnboardingSetup::Instance.Get();
    if (!setup) {
        Log::Warning("PowerUp on '" + gameObject().name() + "' found no OnboardingSetup; the power-up is unlocked");
        return false;
    }
    const int unlock = currency == Currency::ExtraSlots ? setup->extraSlotUnlockLevel : setup->magnetUnlockLevel;
    return levelIndex < unlock;
}

// A locked button returns before started is set, so it gets no click listener or subscription, and
// OnEnable and LateUpdate leave it alone. Without a spawner the level counts as 0.
void PowerUp::Start() {
    LanesSpawner* spawner = LanesSpawner::Instance.Get();
    isLocked = LockedOnLevel(spawner ? spawner->currentLevel : 0);
    if (isLocked) {
        SetShown(lockedButton.Get(), true);
        return;
    }
    started = true;
    Listen();
    cm = CurrencyManager::Instance.Get();
    // Added here rather than in OnEnable, so switching the button off and on does not add a second
    // listener and charge twice for a tap.
    if (engine::Button* button = activeButton.Get()) button->onClick.AddListener(this, &PowerUp::OnActiveButtonClicked);
    if (engine::Text* text = priceText.Get()) text->text = std::to_string(coinCost);
    if (engine::Text* text = inactivePriceText.Get()) text->text = std::to_string(coinCost);
    CurrencyManager* manager = cm.Get();
    if (!manager) Log::Error("PowerUp on '" + gameObject().name() + "' found no CurrencyManager");
    const int stock = manager ? manager->GetAmountOf(currency) : 0;
    // ShowStock does not record the amounts, so with 3 in stock shownStock is still -1 and the
    // first LateUpdate runs CheckCanBuy, which records them.
    if (stock <= 0)
        CheckCanBuy();
    else
        ShowStock(stock);
}

// A button switched off and on again listens again and catches up with what changed meanwhile;
// before its first start it waits for Start, which reads the level first.
void PowerUp::OnEnable() {
    if (!started || isLocked) return;
    Listen();
    CheckCanBuy();
}

void PowerUp::OnDisable() { CurrencyEvents::OnCurrencyUpdated.Unsubscribe(currencySubscription); }

void PowerUp::Listen() {
    // Dropping the old subscription first keeps a single one even when Start and OnEnable both
    // call this.
    CurrencyEvents::OnCurrencyUpdated.Unsubscribe(currencySubscription);
    currencySubscription = CurrencyEvents::OnCurrencyUpdated.Subscribe(this, &PowerUp::CurrencyUpdated);
}

// Whatever moved the balance or the stock (a path that raised no update included), the look
// follows before the frame is drawn.
void PowerUp::LateUpdate() {
    if (isLocked || used || !started) return;
    CurrencyManager* manager = cm.Get();
    if (!manager) return;
    if (manager->GetAmountOf(Currency::Coins) != shownCoins || manager->GetAmountOf(currency) != shownStock)
        CheckCanBuy();
}

// Returns early once used, so no later balance change can replace the used look.
void PowerUp::CheckCanBuy() {
    if (used) return;
    CurrencyManager* manager = cm.Get();
    // Recorded before the look is chosen, so LateUpdate stays quiet until one of the two amounts
    // changes.
    shownCoins = manager ? manager->GetAmountOf(Currency::Coins) : 0;
    shownStock = manager ? manager->GetAmountOf(currency) : 0;
    // A coin change must not hide stock the player still has: the tap would charge coins for it.
    const int stock = manager ? manager->GetAmountOf(currency) : 0;
    if (stock > 0) {
        ShowStock(stock);
        return;
    }
    ShowCoins(manager ? manager->GetAmountOf(Currency::Coins) : 0);
}

// The stock counts as much as the coins: a stock gained or spent elsewhere changes what a tap does.
void PowerUp::CurrencyUpdated(Currency updatedCurrency, int) {
    if (updatedCurrency == Currency::Coins || updatedCurrency == currency) CheckCanBuy();
}

void PowerUp::OnActiveButtonClicked() {
    if (ignoreInput || isLocked || (oneUsePerLevel && used)) return;
    CurrencyManager* manager = cm.Get();
    if (!manager) {
        Log::Error("PowerUp on '" + gameObject().name() + "' has no CurrencyManager; the tap does nothing");
        return;
    }
    // The look can be stale (a balance changed without an update): test what the tap will spend.
    const bool fromStock = StockBadgeShown();
    // If the badge shows stock but the stock is 0, this tap only corrects the look; coins are not
    // taken until a later tap made on the coin look.
    if (fromStock ? manager->GetAmountOf(currency) < 1 : !manager->CanSpend(Currency::Coins, coinCost)) {
        CheckCanBuy();
        return;
    }
    if (hapticsSettings) hapticsSettings->PlayHaptic();
    // A use the rack refuses (a magnet still in flight, the extra slot already taken) costs nothing.
    if (!CallPowerUp()) return;
    if (fromStock) {
        manager->SpendCurrency(currency, 1);
        const int left = manager->GetAmountOf(currency);
        if (left != 0) {
            if (engine::Text* text = stockText.Get()) text->text = std::to_string(left);
        } else {
            CheckCanBuy();
        }
    } else {
        manager->SpendCurrency(Currency::Coins, coinCost);
        CheckCanBuy();
    }
    if (oneUsePerLevel) {
        // Set after the payment has refreshed the look; from here CheckCanBuy and LateUpdate do
        // nothing, so SetInactive has the last word.
        used = true;
        SetInactive();
    }
}

// Spends nothing itself. The input pause starts even when the rack refuses, so a retry has to wait
// as well; an unsupported currency returns false without a pause.
bool PowerUp::CallPowerUp() {
    Match3Manager* rack = Match3Manager::Instance.Get();
    bool ran = false;
    switch (currency) {
        case Currency::ExtraSlots:
            Invoke("EnableInput", InputPause);
            ran = rack && rack->Powerup_ExtraSlot();
            ignoreInput = true;
            break;
        case Currency::Magnets:
            ran = rack && rack->Powerup_Magnet();
            ignoreInput = true;
            Invoke("EnableInput", InputPause);
            break;
        default: return false;
    }
    if (!rack) Log::Error("PowerUp on '" + gameObject().name() + "' found no rack; nothing happens");
    return ran;
}

void PowerUp::EnableInput() { ignoreInput = false; }

void PowerUp::SetInactive() {
    SetShown(activeButton.Get(), false);
    SetShown(inactiveButton.Get(), true);
    SetBadgeShown(stockText.Get(), false);
    SetBadgeShown(priceText.Get(), false);
    SetBadgeShown(inactivePriceText.Get(), false);
}

// Showing the stock badge also makes the next tap pay from stock, because OnActiveButtonClicked
// reads it back through StockBadgeShown.
void PowerUp::ShowStock(int amount) {
    SetShown(activeButton.Get(), true);
    SetShown(inactiveButton.Get(), false);
    SetBadgeShown(stockText.Get(), true);
    if (engine::Text* text = stockText.Get()) text->text = std::to_string(amount);
    SetBadgeShown(priceText.Get(), false);
}

// An exact balance is enough: at a cost of 50, 50 coins show the active button and 49 the inactive
// one. Hiding the stock badge switches payment to coins.
void PowerUp::ShowCoins(int coins) {
    const bool canBuy = coins >= coinCost;
    SetShown(activeButton.Get(), canBuy);
    SetShown(inactiveButton.Get(), !canBuy);
    SetBadgeShown(stockText.Get(), false);
    SetBadgeShown(priceText.Get(), canBuy);
}

void PowerUp::SetShown(engine::Component* look, bool shown) {
    if (look) look->gameObject().SetActive(shown);
}

void PowerUp::SetBadgeShown(engine::Text* text, bool shown) {
    if (!text) return;
    engine::Transform* badge = text->transform().parent();
    (badge ? badge->gameObject() : text->gameObject()).SetActive(shown);
}

// Must look at the same object that SetBadgeShown switches, the parent or else the text itself;
// otherwise taps would charge the wrong source.
bool PowerUp::StockBadgeShown() const {
    engine::Text* text = stockText.Get();
    if (!text) return false;
    engine::Transform* badge = text->transform().parent();
    return (badge ? badge->gameObject() : text->gameObject()).activeSelf();
}
