#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioRenderer.h"

namespace frontend {

// The sound device. Each frame it takes the next stretch of the audio sources' mix, keeping a
// little more than two frames of sound queued, so what the game plays is heard at once and a
// late frame does not break it up.
class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default output; false, with the reason, when there is none (the game then runs
    // on silently).
    bool Open(std::string& error);
    // Tops the device's queue up for frames at `targetFrameRate` (-1 and 0: 60).
    void Pump(int targetFrameRate);

private:
    unsigned device = 0;
    bool audioSystem = false;
    engine::AudioRenderer renderer;
    std::vector<float> buffer;
};

}  // namespace frontend
