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

AudioSource::AudioSource() { RestWhileSilent(); }

void AudioSource::Play() {
    if (!CanPlay()) return;
    time = 0;
    isPlaying = clip != nullptr;
    if (isPlaying) ++plays;
    RestWhileSilent();
}

void AudioSource::Stop() {
    isPlaying = false;
    time = 0;
    playingOneShots.clear();
    ++stops;
    RestWhileSilent();
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Error("PlayOneShot on '" + gameObject().name() + "' was called without a clip");
        return;
    }
    if (!CanPlay()) return;
    playingOneShots.push_back({oneShotClip, volumeScale, 0.0f, nextOneShot++, Time::FrameCount()});
    RestWhileSilent();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    Advance();
    RestWhileSilent();
}

void AudioSource::Advance() {
    float dt = Time::UnscaledDeltaTime();
    // A one-shot outlives the frame it was started in, even for a clip shorter than a frame, so
    // whoever plays the sources after the frame sees it.
    const long long frame = Time::FrameCount();
    std::erase_if(playingOneShots, [dt, frame](OneShot& s) {
        if (s.frame == frame) return false;
        s.time += dt;
        return s.time >= s.clip->length();
    });
    if (!isPlaying) return;
    // The clip ending (or taken away) ends only the clip; the one-shots play on.
    auto end = [this] {
        isPlaying = false;
        time = 0;
    };
    if (!clip) {
        end();
        return;
    }
    time += dt;
    float length = clip->length();
    if (time < length) return;
    if (loop && length > 0)
        time = std::fmod(time, length);
    else
        end();
}

}  // namespace engine
