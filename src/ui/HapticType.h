/*
 * Numbers the haptic effects; HapticsSettings::FromJson accepts these integers, so renumbering
 * changes existing presets.
 */
#pragma once

namespace Brio::Haptics {

enum class HapticType : int { Soft = 0, Single = 1, Continuous = 2, Success = 3, Failure = 4, Heavy = 5 };

}  // namespace Brio::Haptics
