#include "app/frontend/sdl/SdlAudio.h"

#include <algorithm>

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/store/Assets.h"

namespace frontend {

SdlAudio::~SdlAudio() {
    if (device) SDL_CloseAudioDevice(device);
    if (audioSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open(std::string& error) {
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
