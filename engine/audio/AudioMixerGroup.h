#pragma once
#include <string>

namespace engine {

class AudioMixer;

// A named output of a mixer that sources route to.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixer& mixer) : groupName(std::move(name)), owner(&mixer) {}

    const std::string& name() const { return groupName; }
    AudioMixer* audioMixer() const { return owner; }

    // The exposed parameter that sets this group's level in decibels; empty for full level.
    std::string volumeParameter;

private:
    std::string groupName;
    AudioMixer* owner;
};

}  // namespace engine
