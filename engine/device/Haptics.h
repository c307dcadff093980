#pragma once
#include <memory>

namespace engine {

enum class HapticPreset { Success, Failure, HeavyImpact };

// The device's vibration motor. Amplitude and frequency run from 0 to 1 and are clamped there;
// a duration below zero (or not a number) counts as zero.
class Haptics {
public:
    virtual ~Haptics() = default;

    void PlayPreset(HapticPreset preset) { Preset(preset); }
    void PlayEmphasis(float amplitude, float frequency);
    void PlayConstant(float amplitude, float frequency, float duration);
    void Stop() { StopAll(); }

    static Haptics& Current();
    static void Install(std::unique_ptr<Haptics> impl);

protected:
    virtual void Preset(HapticPreset preset) = 0;
    virtual void Emphasis(float amplitude, float frequency) = 0;
    virtual void Constant(float amplitude, float frequency, float duration) = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
