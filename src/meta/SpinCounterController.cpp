/*
 * Shows the player's balance of Spin currency as texts and as a progress display. Awake reads the
 * cap and the current balance once for the first picture; after that each OnCurrencyUpdated event
 * for Spin redraws both. The cap is not read again later, so texts and progress keep the one found
 * in Awake.
 */
#include "src/meta/SpinCounterController.h"

#include "engine/core/Format.h"
#include "src/economy/CurrencyEvents.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameModeProvider.h"

namespace Brio::SlotMachine {

using Economy::Currency;

void SpinCounterController::Awake() {
    updated = Economy::CurrencyEvents::OnCurrencyUpdated.Subscribe(
        this, [this](Currency currency, int amount) { CurrencyWasUpdated(currency, amount); });

    auto* modes = GameModes::GameModeProvider::Instance.Get();
    Settings::SettingsContainer* settings = modes ? modes->CurrentSettings() : nullptr;
    if (settings) TargetCurrencySettings = settings->GetSettings<Economy::CurrenciesSettings>();
    else DebugsController::MissingReference("GameModeProvider.CurrentGameMode.globalSettings");
    // The cap counts whether or not the currency is capped; a missing Spin entry is reported
    // by the lookup and leaves the cap at 0.
    if (TargetCurrencySettings)
        if (Economy::CurrencySettings* spin = TargetCurrencySettings->GetCorrectSettingsFromCurrency(Currency::Spin))
            maxAmount = spin->maxAmountAllowed;

    auto* currencies = Economy::CurrencyManager::Instance.Get();
    const int balance = currencies ? currencies->GetAmountOf(Currency::Spin) : 0;
    // The cap has to be known by now, as both the fraction and the texts use it. Init sets the
    // starting state, while later changes go through UpdateProgressTo.
    if (ProgressDisplay* display = progressDisplay.Get()) display->Init(Fraction(balance));
    WriteTexts(balance);
}

void SpinCounterController::OnDestroy() { Economy::CurrencyEvents::OnCurrencyUpdated.Unsubscribe(updated); }

void SpinCounterController::CurrencyWasUpdated(Currency currency, int amount) {
    // The event reports every currency, so the others are filtered out here.
    if (currency == Currency::Spin) UpdateDisplay(amount);
}

void SpinCounterController::UpdateDisplay(int newAmount) {
    WriteTexts(newAmount);
    if (ProgressDisplay* display = progressDisplay.Get()) display->UpdateProgressTo(Fraction(newAmount));
}

void SpinCounterController::WriteTexts(int amount) {
    // The wrapper receives the amount as argument 0 and the cap as argument 1: "{0}/{1}" with 3
    // and 10 reads 3/10.
    const std::string text = engine::Format(textWrapper, amount, maxAmount);
    for (auto& ref : counterTexts)
        if (engine::Text* t = ref.Get()) t->text = text;
}

float SpinCounterController::Fraction(int amount) const {
    // The casts avoid integer division, which would turn 3 of 10 into 0 instead of 0.3. A cap of 0
    // gives an empty display rather than a division by zero.
    return maxAmount > 0 ? static_cast<float>(amount) / static_cast<float>(maxAmount) : 0.0f;
}

}  // namespace Brio::SlotMachine
