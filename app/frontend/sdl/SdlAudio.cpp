#include "app/frontend/sdl/SdlAudio.h"

#include <algorithm>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/store/Assets.h"

namespace frontend {

namespace {

// The system's sound library prints its own diagnostics to the terminal when there is no sound
// card; the failure is reported once, in our own words, so its chatter is held back while probing.
class QuietStderr {
public:
    QuietStderr() {
        saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;
};

}  // namespace

SdlAudio::~SdlAudio() {
    if (device) SDL_CloseAudioDevice(device);
    if (audioSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open(std::string& error) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio init: ") + SDL_GetError();
        return false;
    }
    audioSystem = true;
    SDL_AudioSpec want{};
    want.freq = renderer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = nullptr;  // queued from the main loop: the mix reads the scene, so it runs there
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        error = std::string("audio device: ") + SDL_GetError();
        return false;
    }
    // Synthesise the clips now rather than in the frame that first plays each.
    for (engine::AudioClip* clip : engine::Assets::All<engine::AudioClip>()) clip->Samples();
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudio::Pump(int targetFrameRate) {
    if (!device) return;
    const double fps = targetFrameRate > 0 ? targetFrameRate : 60;
    const double ahead = std::clamp(2.5 / fps, 0.04, 0.15);
    const auto target = static_cast<Uint32>(ahead * renderer.sampleRate());
    const Uint32 queued = SDL_GetQueuedAudioSize(device) / sizeof(float);
    if (queued >= target) return;
    buffer.resize(target - queued);
    renderer.Render(buffer);
    SDL_QueueAudio(device, buffer.data(), static_cast<Uint32>(buffer.size() * sizeof(float)));
}

}  // namespace frontend
