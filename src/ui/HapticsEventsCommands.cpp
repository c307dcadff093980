/*
 * Exposes four haptic players under string names, each forwarding to HapticsProvider, which stays
 * silent while haptics are off.
 */
#include "src/ui/HapticsEventsCommands.h"

#include "src/ui/HapticsProvider.h"

namespace Brio::Haptics {

HapticsEventsCommands::HapticsEventsCommands() {
    // The string is the lookup name, separate from the C++ name, so renaming the method alone does
    // not change it.
    BindMethod("SingleHaptic", &HapticsEventsCommands::SingleHaptic);
    BindMethod("SuccessHaptic", &HapticsEventsCommands::SuccessHaptic);
    BindMethod("HeavyHaptic", &HapticsEventsCommands::HeavyHaptic);
    BindMethod("SoftHaptic", &HapticsEventsCommands::SoftHaptic);
}

// The one player here that uses strength; the other three take no parameters.
void HapticsEventsCommands::SingleHaptic() { HapticsProvider::Single(strength); }
void HapticsEventsCommands::SuccessHaptic() { HapticsProvider::Success(); }
void HapticsEventsCommands::HeavyHaptic() { HapticsProvider::Heavy(); }
void HapticsEventsCommands::SoftHaptic() { HapticsProvider::Soft(); }

}  // namespace Brio::Haptics
