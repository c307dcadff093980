#pragma once
#include <string>

#include "src/ui/HapticType.h"

namespace Brio::Haptics {

// One haptic effect the designers named; users call PlayHaptic on it.
struct HapticsSettings {
    std::string name;
    HapticType Type = HapticType::Soft;
    float singleStrength = 0.7f;
    float continuousStrength = 0.7f;
    float continuousDuration = 0.5f;

    bool isSingle() const { return Type == HapticType::Single; }
    bool isContinuous() const { return Type == HapticType::Continuous; }
    void PlayHaptic() const;
};

}  // namespace Brio::Haptics
