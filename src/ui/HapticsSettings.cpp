#include "src/ui/HapticsSettings.h"

#include "src/ui/HapticsProvider.h"

namespace Brio::Haptics {

void HapticsSettings::PlayHaptic() const {
    switch (Type) {
        case HapticType::Soft: HapticsProvider::Soft(); break;
        case HapticType::Single: HapticsProvider::Single(singleStrength); break;
        case HapticType::Continuous: HapticsProvider::Continuous(continuousStrength, continuousDuration); break;
        case HapticType::Success: HapticsProvider::Success(); break;
        case HapticType::Failure: HapticsProvider::Failure(); break;
        case HapticType::Heavy: HapticsProvider::Heavy(); break;
        default: break;
    }
}

}  // namespace Brio::Haptics
