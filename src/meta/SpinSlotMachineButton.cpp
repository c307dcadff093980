/*
 * Starts a spin once the purchase behind the button has succeeded. Awake hooks the purchase
 * result, and Start hooks the machine's start and finish events, which turn the button's Active
 * and Inactive looks off for the length of a spin.
 */
#include "src/meta/SpinSlotMachineButton.h"

#include "src/foundation/DebugsController.h"
#include "src/meta/SlotMachineController.h"
#include "src/meta/SlotMachineEvents.h"
#include "src/meta/SlotMachineProvider.h"

namespace Brio::SlotMachine {

void SpinSlotMachineButton::Awake() {
    if (auto* currencyButton = button.Get())
        currencyButton->OnPurchase.Subscribe(this, &SpinSlotMachineButton::PurchaseResult);
    else
        DebugsController::MissingReference("SpinSlotMachineButton.button");
}

void SpinSlotMachineButton::Start() {
    UpdateCurrencyButtonState(true);
    started = SlotMachineEvents::OnMachineStartSpin.Subscribe(this, [this] { UpdateCurrencyButtonState(false); });
    finished = SlotMachineEvents::OnMachineFinishedSpin.Subscribe(this, [this] { UpdateCurrencyButtonState(true); });
}

void SpinSlotMachineButton::OnDestroy() {
    // The events are static and can outlast this component, so both subscriptions end with it.
    SlotMachineEvents::OnMachineStartSpin.Unsubscribe(started);
    SlotMachineEvents::OnMachineFinishedSpin.Unsubscribe(finished);
}

void SpinSlotMachineButton::UpdateCurrencyButtonState(bool newState) {
    auto* currencyButton = button.Get();
    MultipleImageButton* states = currencyButton ? currencyButton->button.Get() : nullptr;
    // With no currency button, or none of its image buttons linked, there is nothing to lock.
    if (!states) return;
    // Locked keeps whatever the scene gave it.
    for (ButtonState state : {ButtonState::Active, ButtonState::Inactive})
        if (ImageButtonData* entry = states->GetStateButton(state))
            if (engine::Button* child = entry->button.Get()) child->interactable = newState;
}

void SpinSlotMachineButton::PurchaseResult(bool result) {
    // A failed purchase stops here, so a spin follows only a reported success.
    if (!result) return;
    SlotMachineProvider* provider = SlotMachineProvider::Instance.Get();
    if (SlotMachineController* machine = provider ? provider->CurrenctSlotMachine() : nullptr)
        machine->StartSpin();
    else
        DebugsController::MissingReference("SlotMachineProvider");
}

}  // namespace Brio::SlotMachine
