#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/tweening/Ease.h"
#include "engine/tweening/Tween.h"
#include "src/economy/CurrencyDisplay.h"

namespace Brio::Economy::Display {

// Counts to the new balance with a tween and fires a gain or loss trigger. It listens to gains
// and spends only, so a reset with event leaves it as it was.
class AnimatedCurrencyDisplay : public CurrencyDisplay {
public:
    engine::Ref<engine::Animator> anim;  // optional
    std::string gainTrigger;
    std::string lossTrigger;
    float increasingDuration = 0;
    engine::Ease easing = engine::Ease::Unset;
    int currentAmount = 0;  // where the last count ends
    engine::Tween increasingTask;

    void GainedCurrency(Currency currency, int amount, int amountGained);
    void LostCurrency(Currency currency, int amount, int amountLost);
    // Starts the count from the previous target, not from the number on screen.
    void UpdateDisplay(int amount) override;
    void UpdateText(int newValue);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Brio::Economy::Display
