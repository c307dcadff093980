#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A sound emitter's state: the front end plays what it reads here. Audio runs on real time, so a
// time scale of 0 does not hold it.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    std::string outputGroup;  // name of the mixer group it plays through

    bool isPlaying = false;  // read-only: the clip set by Play is playing
    float time = 0;          // seconds into the clip

    // Plays `clip` from the start (also when it already plays). Without a clip, or on a disabled
    // source (a warning), nothing plays.
    void Play();
    void Stop();

    struct OneShot {
        AudioClip* clip;
        float volumeScale;
        float time;
    };
    // Plays a clip once over whatever plays; one-shots overlap and end with their clip.
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1);
    const std::vector<OneShot>& oneShots() const { return playingOneShots; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool CanPlay() const;
    std::vector<OneShot> playingOneShots;
};

}  // namespace engine
