/*
 * Reacts to gains and spends of its own currency: it fires the matching trigger and starts a tween
 * towards the new balance, whose steps write the shortened number to the text. Start must set the
 * first count's origin, which would otherwise be 0.
 */
#include "src/economy/AnimatedCurrencyDisplay.h"

#include "engine/tweening/Tweens.h"
#include "src/economy/CurrencyEvents.h"
#include "src/foundation/StringFormatExtensions.h"

namespace Brio::Economy::Display {

void AnimatedCurrencyDisplay::Awake() {
    CurrencyDisplay::Awake();
    CurrencyEvents::OnCurrencyGained.Subscribe(this, &AnimatedCurrencyDisplay::GainedCurrency);
    CurrencyEvents::OnCurrencySpent.Subscribe(this, &AnimatedCurrencyDisplay::LostCurrency);
}

void AnimatedCurrencyDisplay::Start() { currentAmount = CurrentBalance(); }

void AnimatedCurrencyDisplay::GainedCurrency(Currency changed, int amount, int) {
    if (changed != currency) return;
    if (anim) anim->SetTrigger(gainTrigger);
    UpdateDisplay(amount);
}

void AnimatedCurrencyDisplay::LostCurrency(Currency changed, int amount, int) {
    if (changed != currency) return;
    if (anim) anim->SetTrigger(lossTrigger);
    UpdateDisplay(amount);
}

void AnimatedCurrencyDisplay::UpdateDisplay(int amount) {
    // Stops the running count first, or two tweens would write to the same text.
    if (increasingTask.IsActive()) increasingTask.Kill(false);
    // Linked to this display, so a count never writes after the display is gone.
    increasingTask = engine::Tweens::Int(currentAmount, amount, increasingDuration, [this](int v) { UpdateText(v); })
                         .SetEase(easing)
                         .SetLink(*this);
    // Set at once rather than when the count ends: if 100 goes to 150 and then to 180 during the
    // count, the second count runs from 150 to 180.
    currentAmount = amount;
}

void AnimatedCurrencyDisplay::UpdateText(int newValue) {
    if (displayText) displayText->text = StringFormatExtensions::BigValuesRounding(newValue);
}

}  // namespace Brio::Economy::Display
