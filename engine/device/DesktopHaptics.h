#pragma once
#include "engine/device/Haptics.h"

namespace engine {

// A desktop has no vibration motor; every call is accepted and does nothing.
class DesktopHaptics : public Haptics {
protected:
    void Preset(HapticPreset) override {}
    void Emphasis(float, float) override {}
    void Constant(float, float, float) override {}
    void StopAll() override {}
};

}  // namespace engine
