/*
 * Turns each haptic call into one entry at the end of a list; a stop is an entry too and removes
 * nothing recorded before it.
 */
#include "engine/device/RecordingHaptics.h"

#include <stdexcept>

namespace engine {

void RecordingHaptics::Preset(HapticPreset preset) { calls.push_back({Call::Kind::Preset, preset}); }

void RecordingHaptics::Emphasis(float amplitude, float frequency) {
    // Success only fills the preset's place in the positional initializer; kind tells readers to
    // ignore it.
    calls.push_back({Call::Kind::Emphasis, HapticPreset::Success, amplitude, frequency, 0});
}

void RecordingHaptics::Constant(float amplitude, float frequency, float duration) {
    calls.push_back({Call::Kind::Constant, HapticPreset::Success, amplitude, frequency, duration});
}

void RecordingHaptics::StopAll() { calls.push_back({Call::Kind::Stop}); }

RecordingHaptics& RecordingHaptics::Current() {
    auto* r = dynamic_cast<RecordingHaptics*>(&Haptics::Current());
    if (!r) throw std::logic_error("The installed haptics are not the recording ones");
    return *r;
}

}  // namespace engine
