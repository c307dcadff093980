/*
 * Cleans up vibration parameters before they reach the installed implementation, so overrides of
 * Emphasis and Constant need not check ranges.
 */
#include "engine/device/Haptics.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/device/DesktopHaptics.h"
#include "engine/device/DeviceSlot.h"

namespace engine {

namespace {
// NaN compares false with any bound, so it is handled before clamping.
float Unit(float v) { return std::isnan(v) ? 0.0f : Mathf::Clamp01(v); }
}  // namespace

using HapticsSlot = DeviceSlot<Haptics, DesktopHaptics>;

void Haptics::PlayEmphasis(float amplitude, float frequency) { Emphasis(Unit(amplitude), Unit(frequency)); }

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    // A duration of -2 becomes 0; positive infinity passes through unchanged.
    float d = std::isnan(duration) || duration < 0 ? 0.0f : duration;
    Constant(Unit(amplitude), Unit(frequency), d);
}

Haptics& Haptics::Current() { return *HapticsSlot::Get(); }

void Haptics::Install(std::unique_ptr<Haptics> impl) { HapticsSlot::Set(std::move(impl)); }

}  // namespace engine
