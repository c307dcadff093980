#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A named mixer asset: output groups by name, and the float parameters it exposes, in decibels.
class AudioMixer {
public:
    explicit AudioMixer(std::string name = "AudioMixer");
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return mixerName; }

    // Makes a group (or returns the one of that name).
    AudioMixerGroup& AddGroup(const std::string& groupName);
    AudioMixerGroup* FindGroup(const std::string& groupName) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groupList; }

    // Exposes a parameter with its starting value (or sets an exposed one to it).
    void ExposeParameter(const std::string& parameter, float dB = 0);
    bool IsExposed(const std::string& parameter) const { return values.count(parameter) > 0; }
    // False (and nothing changes) for a parameter the mixer does not expose or a value that is
    // not a number.
    bool SetFloat(const std::string& parameter, float dB);
    // False, and `dB` untouched, for a parameter the mixer does not expose.
    bool GetFloat(const std::string& parameter, float& dB) const;

    // Loudness factor of a level: 0 dB is 1, -80 dB and below is silence.
    static float DecibelsToGain(float dB);

    // A group's level at or below this is silence (a game's "off" may be well above -80 dB).
    float floorDecibels = -80;
    // The loudness factor of a group of this mixer, from its volume parameter.
    float GroupGain(const AudioMixerGroup& group) const;

private:
    std::string mixerName;
    std::vector<std::unique_ptr<AudioMixerGroup>> groupList;
    std::map<std::string, float> values;
};

}  // namespace engine
