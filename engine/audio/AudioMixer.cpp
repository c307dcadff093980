/*
 * Keeps a mixer's groups and its exposed decibel values, and turns a group's level into a gain
 * factor. GroupGain looks up the value under the group's parameter name, so a SetFloat shows in
 * the next gain asked for.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : mixerName(std::move(name)) {}

AudioMixerGroup& AudioMixer::AddGroup(const std::string& groupName) {
    if (AudioMixerGroup* g = FindGroup(groupName)) return *g;
    // Each group has its own allocation, so references handed out stay valid as the list grows.
    groupList.push_back(std::make_unique<AudioMixerGroup>(groupName, *this));
    return *groupList.back();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& groupName) const {
    for (auto& g : groupList)
        if (g->name() == groupName) return g.get();
    return nullptr;
}

void AudioMixer::ExposeParameter(const std::string& parameter, float dB) {
    values[parameter] = dB;
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
    auto it = values.find(parameter);
    if (it == values.end()) return false;
    // Infinities are refused too.
    if (!std::isfinite(dB)) {
        Log::Error("Mixer '" + mixerName + "' refused a value that is not a number for '" + parameter + "'");
        return false;
    }
    it->second = dB;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
    auto it = values.find(parameter);
    if (it == values.end()) return false;
    dB = it->second;
    return true;
}

float AudioMixer::DecibelsToGain(float dB) {
    // The formula alone would give 0.0001 at -80 dB, not silence.
    if (dB <= -80.0f) return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

float AudioMixer::GroupGain(const AudioMixerGroup& group) const {
    float dB = 0;
    // A group with no parameter, or an unexposed one, plays at 0 dB, a gain of 1.
    if (!group.volumeParameter.empty() && !GetFloat(group.volumeParameter, dB)) dB = 0;
    if (dB <= floorDecibels) return 0.0f;
    return DecibelsToGain(dB);
}

}  // namespace engine
