/*
 * Holds clips whose samples are given at once or made by a function at the first call of Samples;
 * either way each sample ends up finite and from -1 to 1.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int ValidRate(int frequency) { return frequency > 0 ? frequency : AudioClip::DefaultFrequency; }

// Samples that are not numbers would poison the whole mix.
void Sanitise(std::vector<float>& samples) {
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : clipName(std::move(name)), clipLength(0), rate(ValidRate(frequency)), data(std::move(samples)) {
    Sanitise(data);
    // Counts `data`, since `samples` has been moved from: 22050 samples at 44100 give 0.5 s.
    clipLength = static_cast<float>(static_cast<double>(data.size()) / rate);
}

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, std::function<std::vector<float>()> make)
    : clipName(std::move(name)),
      clipLength(lengthSeconds > 0 ? lengthSeconds : 0),
      rate(ValidRate(frequency)),
      maker(std::move(make)) {}

const std::vector<float>& AudioClip::Samples() const {
    if (maker) {
        // Cleared before it runs, so later calls return the stored samples.
        auto make = std::move(maker);
        maker = nullptr;
        data = make();
        Sanitise(data);
    }
    return data;
}

}  // namespace engine
