#pragma once
#include <cstddef>
#include <map>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

// Mixes what the audio sources of the loaded scenes play into a buffer of mono samples, for a
// sound device to take. It follows the sources' state: a Play starts the clip from the start (and
// loops it while the source says so), every one-shot plays to its end over the rest, a Stop or a
// source switched off or destroyed ends what it played. Each sound is scaled by its source's
// volume and by its mixer group's level. Sound runs on real time: each call renders the next
// stretch, whatever the game's time scale.
class AudioRenderer {
public:
    explicit AudioRenderer(int sampleRate = AudioClip::DefaultFrequency);

    int sampleRate() const { return rate; }
    // Overwrites `out` with the next out.size() samples, each from -1 to 1 (a mix louder than
    // 0.8 is softly limited).
    void Render(std::span<float> out);
    // The sounds playing after the last Render.
    std::size_t VoiceCount() const { return voices.size(); }

private:
    struct Voice {
        int source;           // instance id of the source
        bool main;            // the source's clip (else a one-shot)
        unsigned play;        // the source's play count (main) or the one-shot's id
        unsigned stops;       // the source's stop count when it started
        const AudioClip* clip;
        float volumeScale;    // one-shots only
        double position = 0;  // in the clip's samples
    };
    struct Seen {
        unsigned play = 0;
        unsigned oneShot = 0;
    };

    void Follow(const std::vector<AudioSource*>& sources);
    // Adds the voice into `out`; false once it has ended.
    bool Mix(Voice& voice, const AudioSource& source, std::span<float> out) const;

    int rate;
    std::vector<Voice> voices;
    std::map<int, Seen> seen;  // by source instance id
};

}  // namespace engine
