#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play the disabled audio source on '" + gameObject().name() + "'");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    time = 0;
    isPlaying = clip != nullptr;
}

void AudioSource::Stop() {
    isPlaying = false;
    time = 0;
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Error("PlayOneShot on '" + gameObject().name() + "' was called without a clip");
        return;
    }
    if (!CanPlay()) return;
    playingOneShots.push_back({oneShotClip, volumeScale, 0.0f});
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    playingOneShots.clear();
}

void AudioSource::Update() {
    float dt = Time::UnscaledDeltaTime();
    // A one-shot lives at least the frame it was started in, even for a clip of no length.
    std::erase_if(playingOneShots, [dt](OneShot& s) {
        s.time += dt;
        return s.time >= s.clip->length();
    });
    if (!isPlaying) return;
    if (!clip) {
        Stop();
        return;
    }
    time += dt;
    float length = clip->length();
    if (time < length) return;
    if (loop && length > 0)
        time = std::fmod(time, length);
    else
        Stop();
}

}  // namespace engine
