#pragma once
#include <memory>
#include <string>

#include "engine/store/JsonFile.h"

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

    // {"Type": "Single" or 1, "singleStrength", "continuousStrength", "continuousDuration"};
    // a malformed file throws engine::ContentError naming the file and the field.
    static std::unique_ptr<HapticsSettings> FromJson(const engine::Json& document, const std::string& file);
    // content/haptics/<name>.json, read once; later calls return the same preset.
    static const HapticsSettings& Load(const std::string& name);
};

}  // namespace Brio::Haptics
