/*
 * Shows the coin balance and takes in picked coins. CurrencyManager holds the amount, and the
 * counter re-reads it when a coin update arrives or when it is switched on, so it keeps no total
 * of its own. A picked coin changes the balance only in the callback of its flight.
 */
#include "src/screens/CoinManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/economy/CurrencyEvents.h"
#include "src/economy/CurrencyManager.h"
#include "src/screens/UiFlight.h"

using Brio::Economy::Currency;
using Brio::Economy::CurrencyEvents;
using Brio::Economy::CurrencyManager;

namespace {
int Coins() {
    CurrencyManager* currencies = CurrencyManager::Instance.Get();
    return currencies ? currencies->GetAmountOf(Currency::Coins) : 0;
}
}  // namespace

void CoinManager::Awake() {
    SceneSingleton<CoinManager>::Awake();
    // Makes this counter the current RackCoins, through which the rack reaches it without knowing
    // the class.
    RegisterCurrent(*this);
}

void CoinManager::Start() {
    started = true;
    Listen();
    UpdateText(Coins());
}

// A counter switched off and on again listens again and shows what the balance became meanwhile;
// before its first start it waits for Start.
void CoinManager::OnEnable() {
    if (!started) return;
    Listen();
    UpdateText(Coins());
}

void CoinManager::OnDisable() { CurrencyEvents::OnCurrencyUpdated.Unsubscribe(updated); }

void CoinManager::Listen() {
    // Dropping the old subscription first keeps it to one however often this runs; a second would
    // trigger the animation twice per update.
    CurrencyEvents::OnCurrencyUpdated.Unsubscribe(updated);
    updated = CurrencyEvents::OnCurrencyUpdated.Subscribe(this, &CoinManager::CurrencyUpdated);
}

void CoinManager::CoinParticle(engine::Vector3 realWorldPos) {
    // The callback captures nothing, so paying the coin does not depend on this counter still
    // existing.
    UiFlight::Fly(realWorldPos, coinParticleTarget.Get(), coinParticle, particleEase, particleMoveTime, [] {
        if (CurrencyManager* currencies = CurrencyManager::Instance.Get()) currencies->AddCurrency(Currency::Coins, 1);
    });
}

void CoinManager::UpdateText(int amount) {
    if (engine::Text* text = coinsTxt.Get()) text->text = std::to_string(amount);
}

// The amount in the event is ignored, as ReceiveCoin asks for the current balance.
void CoinManager::CurrencyUpdated(Currency updatedCurrency, int) {
    if (updatedCurrency == Currency::Coins) ReceiveCoin();
}

void CoinManager::ReceiveCoin() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Receive");
    UpdateText(Coins());
}
