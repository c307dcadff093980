/*
 * Subscribes one toggle handler to both states of a MultipleImageButton, so a click flips the
 * switch whichever child is showing.
 */
#include "src/ui/HapticButton.h"

#include "engine/core/GameObject.h"
#include "src/ui/HapticsProvider.h"

namespace Brio::Haptics {

void HapticButton::Awake() {
    // A button set by hand wins over the one on this object.
    if (!button) button = gameObject().GetComponent<MultipleImageButton>();
    if (!button) return;
    for (ButtonState s : {ButtonState::Active, ButtonState::Inactive})
        if (auto* entry = button->GetStateButton(s)) entry->OnClick.Subscribe(this, &HapticButton::ToggleHaptics);
}

void HapticButton::ToggleHaptics() { HapticsProvider::SwapHaptic(); }

}  // namespace Brio::Haptics
