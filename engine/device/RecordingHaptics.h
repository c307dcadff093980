/*
 * Keeps a flat log of haptic calls, which a test reads back and may empty between steps.
 */
#pragma once
#include <vector>

#include "engine/device/Haptics.h"

namespace engine {

// Records every haptic call, in order, for tests.
class RecordingHaptics : public Haptics {
public:
    // One record serves all kinds: kind tells which fields count, and the rest hold fillers, such
    // as Success in preset for a Stop.
    struct Call {
        enum class Kind { Preset, Emphasis, Constant, Stop } kind;
        HapticPreset preset = HapticPreset::Success;
        float amplitude = 0;
        float frequency = 0;
        float duration = 0;
    };
    const std::vector<Call>& Calls() const { return calls; }
    void Clear() { calls.clear(); }

    static RecordingHaptics& Current();

protected:
    void Preset(HapticPreset preset) override;
    void Emphasis(float amplitude, float frequency) override;
    void Constant(float amplitude, float frequency, float duration) override;
    void StopAll() override;

private:
    std::vector<Call> calls;
};

}  // namespace engine
