#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A named sound asset: mono samples from -1 to 1 at its own rate. A clip may make its samples on
// first use (synthesised ones), so loading many costs nothing until they sound; one made without
// samples is silence of its length.
class AudioClip {
public:
    static constexpr int DefaultFrequency = 44100;

    explicit AudioClip(std::string name = "AudioClip", float lengthSeconds = 0)
        : clipName(std::move(name)), clipLength(lengthSeconds > 0 ? lengthSeconds : 0) {}
    AudioClip(std::string name, std::vector<float> samples, int frequency = DefaultFrequency);
    // `make` is called once, when the samples are first needed; it must give `lengthSeconds`
    // worth of them at `frequency`.
    AudioClip(std::string name, float lengthSeconds, int frequency, std::function<std::vector<float>()> make);

    const std::string& name() const { return clipName; }
    float length() const { return clipLength; }  // seconds
    int frequency() const { return rate; }        // samples per second
    // The samples, made now if they are made on demand; empty for a silent clip.
    const std::vector<float>& Samples() const;

private:
    std::string clipName;
    float clipLength;
    int rate = DefaultFrequency;
    mutable std::vector<float> data;
    mutable std::function<std::vector<float>()> maker;
};

}  // namespace engine
