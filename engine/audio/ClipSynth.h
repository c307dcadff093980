#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/store/JsonFile.h"

namespace engine {

// Sound clips described in content and synthesised when they first sound. A clip is a few layers;
// each layer is a waveform with a volume and an envelope (attack, decay, sustain level, release),
// playing either one note (a pitch, gliding to an end pitch, from a start for a length) or a
// pattern of notes on a grid of steps ("C5 _ E5 - G5": a note per step, "_" holds, "-" rests).
// A looping clip lasts exactly its longest pattern; shorter patterns repeat and sound that runs
// past the end wraps to the start, so it loops without a seam.
class ClipSynth {
public:
    enum class Waveform { Sine, Square, Triangle, Saw, Noise };

    struct Note {
        double frequency = 0;  // 0: a rest
        int start = 0;         // in steps
        int steps = 1;
    };
    struct Layer {
        Waveform waveform = Waveform::Sine;
        float volume = 0.5f;
        float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.05f;  // seconds, level
        float duty = 0.5f;                          // square waves: the high part of a period
        float vibratoRate = 0, vibratoDepth = 0;    // Hz, semitones
        float lowpass = 0;                          // Hz; 0 leaves it bright
        // One note
        double pitch = 440, pitchEnd = 0;  // Hz; pitchEnd 0 keeps the pitch
        float start = 0, length = 0.1f;    // seconds
        // A pattern
        float step = 0;  // seconds per step; 0: the one note above
        std::vector<Note> notes;
        int patternSteps = 0;
    };
    struct Description {
        std::vector<Layer> layers;
        bool loop = false;
    };

    // Reads a description; ContentError names the file and the field of anything wrong.
    static Description FromJson(const Json& document, const std::string& file);
    static float Length(const Description& d);
    static std::vector<float> Render(const Description& d, int sampleRate);
    // The clip "audio/<name>.json" of the content folder, read once and kept by name in Assets;
    // its samples are made on first use.
    static AudioClip& Load(const std::string& name);

    // The frequency of a note name ("A4" is 440 Hz, "C#5", "Bb3"); 0 when it is not one.
    static double NoteFrequency(std::string_view name);
};

}  // namespace engine
