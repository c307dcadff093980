/*
 * Reads named haptic presets from JSON and plays them. Load fetches a file through the content
 * loader, FromJson turns it into a preset, and PlayHaptic picks the HapticsProvider call for its
 * Type, which still obeys the haptics switch.
 */
#include "src/ui/HapticsSettings.h"

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "src/ui/HapticsProvider.h"

namespace Brio::Haptics {

void HapticsSettings::PlayHaptic() const {
    // Only Single and Continuous use the tunable numbers; the other types ignore them even when
    // the file sets them.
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

std::unique_ptr<HapticsSettings> HapticsSettings::FromJson(const engine::Json& document, const std::string& file) {
    // The position in this list is cast to HapticType, so the order must match the enum: "Failure"
    // is found at index 4, which is HapticType::Failure.
    static const char* const names[] = {"Soft", "Single", "Continuous", "Success", "Failure", "Heavy"};
    const auto ctx = engine::JsonRead::Context::Content(file);
    auto settings = std::make_unique<HapticsSettings>();
    auto type = document.is_object() ? document.find("Type") : document.end();
    // Without a "Type" key the preset keeps its default, Soft.
    if (type != document.end()) {
        // Stays -1 for an unknown name or for a value that is neither string nor integer, such as
        // 1.5, so one range check below rejects these along with integers outside 0 to 5.
        int value = -1;
        if (type->is_string()) {
            for (int i = 0; i < 6; ++i)
                if (type->get<std::string>() == names[i]) value = i;
        } else if (type->is_number_integer()) {
            value = type->get<int>();
        }
        if (value < 0 || value > 5) throw engine::ContentError(file, "Type", "not a haptic type: " + type->dump());
        settings->Type = static_cast<HapticType>(value);
    }
    engine::JsonRead::Field(document, "singleStrength", settings->singleStrength, ctx);
    engine::JsonRead::Field(document, "continuousStrength", settings->continuousStrength, ctx);
    engine::JsonRead::Field(document, "continuousDuration", settings->continuousDuration, ctx);
    return settings;
}

const HapticsSettings& HapticsSettings::Load(const std::string& name) {
    return engine::ContentLoader::Load<HapticsSettings>(
        name, "haptics/" + name + ".json", [&](const engine::Json& record, const engine::JsonRead::Context& context) {
            // The preset's name comes from the argument, not from the JSON: "tap" reads
            // haptics/tap.json and is named "tap".
            auto settings = FromJson(record, context.file);
            settings->name = name;
            return settings;
        });
}

}  // namespace Brio::Haptics
