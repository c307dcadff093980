#pragma once
#include <string>

namespace engine {

// A named sound asset.
class AudioClip {
public:
    explicit AudioClip(std::string name = "AudioClip", float lengthSeconds = 0)
        : clipName(std::move(name)), clipLength(lengthSeconds > 0 ? lengthSeconds : 0) {}

    const std::string& name() const { return clipName; }
    float length() const { return clipLength; }  // seconds

private:
    std::string clipName;
    float clipLength;
};

}  // namespace engine
