#pragma once
#include "engine/core/Component.h"
#include "src/economy/NormalCurrencyButton.h"

namespace Brio::SlotMachine {

// The paid button that spins the current machine; locked while a spin runs.
class SpinSlotMachineButton : public engine::Component {
public:
    engine::Ref<Economy::Buttons::NormalCurrencyButton> button;  // expected: Spin, price 1

    void PurchaseResult(bool result);
    void UpdateCurrencyButtonState(bool newState);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription started, finished;
};

}  // namespace Brio::SlotMachine
