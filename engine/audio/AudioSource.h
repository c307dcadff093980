#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixerGroup;

// A sound emitter's state; the audio renderer plays what it reads here. Audio runs on real time,
// so a time scale of 0 does not hold it.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    AudioMixerGroup* outputGroup = nullptr;  // the mixer group it plays through; none: full level

    bool isPlaying = false;  // read-only: the clip set by Play is playing
    float time = 0;          // seconds into the clip

    // Plays `clip` from the start (also when it already plays). Without a clip, or on a disabled
    // source (a warning), nothing plays.
    void Play();
    // Stops everything the source plays, its one-shots too.
    void Stop();

    struct OneShot {
        AudioClip* clip;
        float volumeScale;
        float time;
        unsigned id;      // counts up per source, so a listener can tell a new one-shot from an old one
        long long frame;  // the frame it started in, which it always outlives
    };
    // Plays a clip once over whatever plays; one-shots overlap and end with their clip.
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1);
    const std::vector<OneShot>& oneShots() const { return playingOneShots; }

    // Counts the calls to Play that started the clip, and the stops (Stop, or the source switched
    // off): what the renderer follows.
    unsigned playCount() const { return plays; }
    unsigned stopCount() const { return stops; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    AudioSource();

private:
    bool CanPlay() const;
    void Advance();
    // A source that plays nothing has nothing to count: it rests from the update until it plays.
    void RestWhileSilent() { SetPhaseResting(PhaseUpdate, !isPlaying && playingOneShots.empty()); }
    std::vector<OneShot> playingOneShots;
    unsigned plays = 0;
    unsigned stops = 0;
    unsigned nextOneShot = 1;
};

}  // namespace engine
