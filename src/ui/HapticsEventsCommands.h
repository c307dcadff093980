#pragma once
#include "engine/core/Component.h"

namespace Brio::Haptics {

// Haptic players for events bound in scene data.
class HapticsEventsCommands : public engine::Component {
public:
    float strength = 1.0f;
    HapticsEventsCommands();
    void SingleHaptic();
    void SuccessHaptic();
    void HeavyHaptic();
    void SoftHaptic();
};

}  // namespace Brio::Haptics
