/*
 * Turns a JSON description of layered waveforms into the mono samples of a clip. Load has FromJson
 * read and check the record, takes the clip's length from it, and leaves the rendering to a
 * function that the clip runs on first use. Render sizes its buffer with the same Length and then
 * adds every note of every layer into it through RenderNote. A layer is either one note with a
 * pitch or a pattern of notes on equal steps, and a step above 0 is what tells the two apart
 * throughout.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"

namespace engine {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr float MaxClipSeconds = 120;
// It also keeps the divisor in Envelope above zero when a layer's release is 0.
constexpr float MinRelease = 0.002f;  // even a hard stop fades over a few samples, not a click

struct Range {
    const char* field;
    float low, high;
};

void Check(float value, const Range& r, const JsonRead::Context& ctx) {
    // Written as a negated test so that NaN, which fails both comparisons, is refused as well.
    if (!(value >= r.low && value <= r.high))
        throw ContentError(ctx.file, ctx.FieldPath(r.field),
                           "must be from " + ToText(r.low) + " to " + ToText(r.high) + ", found " + ToText(value));
}

ClipSynth::Waveform ReadWaveform(const Json& layer, const JsonRead::Context& ctx) {
    std::string name = "sine";
    JsonRead::Field(layer, "waveform", name, ctx);
    const std::pair<const char*, ClipSynth::Waveform> names[] = {{"sine", ClipSynth::Waveform::Sine},
                                                                 {"square", ClipSynth::Waveform::Square},
                                                                 {"triangle", ClipSynth::Waveform::Triangle},
                                                                 {"saw", ClipSynth::Waveform::Saw},
                                                                 {"noise", ClipSynth::Waveform::Noise}};
    for (auto [n, w] : names)
        if (name == n) return w;
    throw ContentError(ctx.file, ctx.FieldPath("waveform"),
                       "not a waveform (sine, square, triangle, saw, noise): \"" + name + "\"");
}

// Splits the text at white space, one token a step: a note name starts a note, "_" holds it and
// "-" rests. "C4 _ - E4" gives C4 at step 0 for 2 steps, E4 at step 3 for 1, and a pattern of 4
// steps. Notes are stored in order of start, which Render relies on.
void ReadPattern(const std::string& text, ClipSynth::Layer& layer, const JsonRead::Context& ctx) {
    std::istringstream in(text);
    std::string token;
    int step = 0;
    while (in >> token) {
        if (token == "_") {
            // Only a note that ends exactly at this step is lengthened; a "_" after a rest or at
            // the very start is one more silent step.
            if (!layer.notes.empty() && layer.notes.back().start + layer.notes.back().steps == step)
                ++layer.notes.back().steps;
        } else if (token != "-") {
            const double f = ClipSynth::NoteFrequency(token);
            if (f <= 0)
                throw ContentError(
                    ctx.file, ctx.FieldPath("notes"),
                    "not a note, \"_\" or \"-\": \"" + token + "\" (step " + std::to_string(step + 1) + ")");
            layer.notes.push_back({f, step, 1});
        }
        ++step;
    }
    if (step == 0) throw ContentError(ctx.file, ctx.FieldPath("notes"), "holds no steps");
    layer.patternSteps = step;
}

ClipSynth::Layer ReadLayer(const Json& json, const JsonRead::Context& ctx) {
    ClipSynth::Layer layer;
    if (!json.is_object()) throw ContentError(ctx.file, ctx.prefix, "expected a record (object)");
    layer.waveform = ReadWaveform(json, ctx);
    JsonRead::Field(json, "volume", layer.volume, ctx);
    JsonRead::Field(json, "attack", layer.attack, ctx);
    JsonRead::Field(json, "decay", layer.decay, ctx);
    JsonRead::Field(json, "sustain", layer.sustain, ctx);
    JsonRead::Field(json, "release", layer.release, ctx);
    JsonRead::Field(json, "duty", layer.duty, ctx);
    JsonRead::Field(json, "vibratoRate", layer.vibratoRate, ctx);
    JsonRead::Field(json, "vibratoDepth", layer.vibratoDepth, ctx);
    JsonRead::Field(json, "lowpass", layer.lowpass, ctx);
    Check(layer.volume, {"volume", 0, 1}, ctx);
    Check(layer.attack, {"attack", 0, 10}, ctx);
    Check(layer.decay, {"decay", 0, 10}, ctx);
    Check(layer.sustain, {"sustain", 0, 1}, ctx);
    Check(layer.release, {"release", 0, 10}, ctx);
    Check(layer.duty, {"duty", 0.01f, 0.99f}, ctx);
    Check(layer.vibratoRate, {"vibratoRate", 0, 50}, ctx);
    Check(layer.vibratoDepth, {"vibratoDepth", 0, 12}, ctx);
    // 0 stands for no filter, so it bypasses the range.
    if (layer.lowpass != 0) Check(layer.lowpass, {"lowpass", 20, 20000}, ctx);

    std::string notes;
    if (JsonRead::Field(json, "notes", notes, ctx)) {
        if (!JsonRead::Field(json, "step", layer.step, ctx))
            throw ContentError(ctx.file, ctx.FieldPath("step"), "a pattern of notes needs the seconds of a step");
        // The lower limit keeps the step above 0, so this layer counts as a pattern in Length and
        // Render and its pattern length can be divided by.
        Check(layer.step, {"step", 0.01f, 10}, ctx);
        ReadPattern(notes, layer, ctx);
        // A pattern layer ends here: pitch, pitchEnd, start and length are not read from its
        // record.
        return layer;
    }
    if (json.contains("step")) throw ContentError(ctx.file, ctx.FieldPath("notes"), "a step needs a pattern of notes");
    float pitch = 440, pitchEnd = 0;
    if (!JsonRead::Field(json, "pitch", pitch, ctx))
        throw ContentError(ctx.file, ctx.FieldPath("pitch"), "a layer needs a pitch (Hz) or a pattern of notes");
    JsonRead::Field(json, "pitchEnd", pitchEnd, ctx);
    JsonRead::Field(json, "start", layer.start, ctx);
    JsonRead::Field(json, "length", layer.length, ctx);
    Check(pitch, {"pitch", 1, 20000}, ctx);
    // 0 means that the pitch does not glide.
    if (pitchEnd != 0) Check(pitchEnd, {"pitchEnd", 1, 20000}, ctx);
    Check(layer.start, {"start", 0, MaxClipSeconds}, ctx);
    // The lower limit matters to RenderNote, which divides by the note's length when it glides.
    Check(layer.length, {"length", 0.001f, MaxClipSeconds}, ctx);
    layer.pitch = pitch;
    layer.pitchEnd = pitchEnd;
    return layer;
}

float Release(const ClipSynth::Layer& l) { return std::max(l.release, MinRelease); }
float PatternLength(const ClipSynth::Layer& l) { return static_cast<float>(l.patternSteps) * l.step; }
// Where the layer's sound ends when it plays once.
float End(const ClipSynth::Layer& l) { return (l.step > 0 ? PatternLength(l) : l.start + l.length) + Release(l); }

// The envelope level `t` seconds into a note held for `gate` seconds.
double Envelope(const ClipSynth::Layer& l, double t, double gate) {
    // Rises to 1 over the attack, falls to the sustain level over the decay, then stays there.
    // With attack 0.1, decay 0.2 and sustain 0.5, the level at 0.2 s is 1 - 0.5 * 0.1 / 0.2 =
    // 0.75. An attack or decay of 0 fails its test, so neither is ever divided by.
    auto held = [&l](double s) {
        if (s < l.attack) return s / l.attack;
        s -= l.attack;
        if (s < l.decay) return 1.0 - (1.0 - l.sustain) * s / l.decay;
        return static_cast<double>(l.sustain);
    };
    if (t < gate) return held(t);
    const double release = Release(l);
    const double after = t - gate;
    // The fade starts from the level reached at the end of the gate, so a note released during its
    // attack does not jump: held for 0.05 s of a 0.1 s attack, it fades from 0.5.
    return after >= release ? 0.0 : held(gate) * (1.0 - after / release);
}

// A repeatable pseudo-random sequence: the same seed gives the same values, so a description
// renders alike each time. The state relies on unsigned arithmetic wrapping round.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and map to -1 up to just below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1 << 23) - 1.0f;
    }

private:
    std::uint32_t state;
};

// One note to render: start and gate in seconds, the pitches in Hz. A `to` of 0 keeps the pitch at
// `from`.
struct Hit {
    double start, gate, from, to;
};

// Adds one note to what `out` already holds, from its start to the end of its release. With
// `wrap`, whatever runs past the end continues at the beginning, so a looping clip carries its
// tails over the seam; `out` must not be empty then, as its size is the divisor.
void RenderNote(const ClipSynth::Layer& l, const Hit& h, int rate, bool wrap, std::vector<float>& out, Noise& noise) {
    const std::size_t n = out.size();
    const long long first = std::llround(h.start * rate);
    const long long count = std::llround((h.gate + Release(l)) * rate);
    // The glide is even in musical interval, not in Hz: from 440 to 880 it passes about 622
    // halfway through the gate. It stays at the end pitch during the release.
    const double glide = h.to > 0 && h.to != h.from ? std::log(h.to / h.from) : 0.0;
    // One-pole low-pass: y += a (x - y).
    const double a = l.lowpass > 0 ? 1.0 - std::exp(-TwoPi * l.lowpass / rate) : 1.0;
    double phase = 0, filtered = 0;
    float held = noise.Next();
    for (long long k = 0; k < count; ++k) {
        long long at = first + k;
        if (wrap)
            at %= static_cast<long long>(n);
        else if (at >= static_cast<long long>(n))
            break;
        const double t = static_cast<double>(k) / rate;
        double f = h.from;
        if (glide != 0) f *= std::exp(glide * std::min(t / h.gate, 1.0));
        if (l.vibratoDepth > 0) f *= std::exp2(l.vibratoDepth * std::sin(TwoPi * l.vibratoRate * t) / 12.0);
        // The phase is summed sample by sample rather than computed from `t`, so glide and vibrato
        // change the pitch without breaking the wave.
        phase += f / rate;
        // Noted before the whole cycles are removed, since it tells the noise when to draw its
        // next value. Noise therefore holds each value for one cycle, and a higher pitch changes
        // it more often.
        const bool wrapped = phase >= 1;
        phase -= std::floor(phase);
        double wave = 0;
        switch (l.waveform) {
            case ClipSynth::Waveform::Sine: wave = std::sin(TwoPi * phase); break;
            case ClipSynth::Waveform::Square: wave = phase < l.duty ? 1.0 : -1.0; break;
            case ClipSynth::Waveform::Triangle: wave = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
            case ClipSynth::Waveform::Saw: wave = 2.0 * phase - 1.0; break;
            case ClipSynth::Waveform::Noise:
                if (wrapped) held = noise.Next();
                wave = held;
                break;
        }
        filtered += a * (wave - filtered);
        // Nothing limits the sum here: two layers at full volume can reach 2, and AudioClip clamps
        // the samples when it receives them.
        out[static_cast<std::size_t>(at)] += static_cast<float>(l.volume * Envelope(l, t, h.gate) * filtered);
    }
}

}  // namespace

// Reads a letter of either case, an optional "#" or lower-case "b", and an octave from -1 to 9.
// Returns 0 for anything else, which ReadPattern reports as an error.
double ClipSynth::NoteFrequency(std::string_view name) {
    if (name.size() < 2) return 0;
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = semitones[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    std::string_view octaveText = name.substr(i);
    if (octaveText.empty() || octaveText.size() > 2) return 0;
    int octave = 0;
    bool negative = octaveText[0] == '-';
    if (negative) octaveText.remove_prefix(1);
    if (octaveText.empty()) return 0;
    for (char c : octaveText) {
        if (c < '0' || c > '9') return 0;
        octave = octave * 10 + (c - '0');
    }
    if (negative) octave = -octave;
    if (octave < -1 || octave > 9) return 0;
    // A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz, and C4 gives 60, about 261.6 Hz. A flat may
    // cross the octave: Cb4 is 59, the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

ClipSynth::Description ClipSynth::FromJson(const Json& document, const std::string& file) {
    const auto ctx = JsonRead::Context::Content(file);
    Description d;
    if (!document.is_object()) throw ContentError(file, "", "expected a record (object)");
    JsonRead::Field(document, "loop", d.loop, ctx);
    auto layers = document.find("layers");
    if (layers == document.end() || !layers->is_array() || layers->empty())
        throw ContentError(file, "layers", "a clip needs a list of one or more layers");
    for (std::size_t i = 0; i < layers->size(); ++i)
        d.layers.push_back(ReadLayer((*layers)[i], ctx.Child("layers[" + std::to_string(i) + "]")));
    // Checked on the whole clip, as layers within their own limits can still add up to more, such
    // as a pattern of many steps. It also bounds the buffer Render will allocate.
    const float length = Length(d);
    if (length > MaxClipSeconds)
        throw ContentError(file, "layers",
                           "the clip lasts " + ToText(length) + " s, more than " + ToText(MaxClipSeconds));
    return d;
}

// Played once, a clip lasts until the last release has faded. A looping clip leaves the release
// out, since it wraps to the start: a layer of length 1 with release 0.5 lasts 1.5 s once but 1 s
// looped. In a loop with patterns the longest pattern alone decides, so the other layers do not
// stretch the beat.
float ClipSynth::Length(const Description& d) {
    float length = 0;
    bool pattern = false;
    for (const Layer& l : d.layers) pattern = pattern || l.step > 0;
    for (const Layer& l : d.layers) {
        if (d.loop && pattern)
            length = std::max(length, l.step > 0 ? PatternLength(l) : 0.0f);
        else
            length = std::max(length, d.loop ? l.start + l.length : End(l));
    }
    return length;
}

std::vector<float> ClipSynth::Render(const Description& d, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : AudioClip::DefaultFrequency;
    std::vector<float> out(static_cast<std::size_t>(std::llround(Length(d) * rate)), 0.0f);
    // RenderNote could not wrap into an empty buffer.
    if (out.empty()) return out;
    const double clip = static_cast<double>(out.size()) / rate;
    std::uint32_t seed = 1;
    for (const Layer& l : d.layers) {
        // Each layer has its own seed, so two noise layers do not sound the same values.
        Noise noise(seed++);
        if (l.step <= 0) {
            RenderNote(l, {l.start, l.length, l.pitch, l.pitchEnd}, rate, d.loop, out, noise);
            continue;
        }
        const double pattern = PatternLength(l);
        // Shorter patterns repeat to fill a loop: one of 0.75 s in a 2 s clip is started 3 times.
        // The small subtraction absorbs a quotient a hair above a whole number.
        const int repeats = d.loop ? std::max(1, static_cast<int>(std::ceil(clip / pattern - 1e-9))) : 1;
        for (int r = 0; r < repeats; ++r) {
            for (const Note& note : l.notes) {
                const double start = r * pattern + note.start * static_cast<double>(l.step);
                // The notes are in order of start, so the rest of this repeat would begin past the
                // end too.
                if (start >= clip) break;
                RenderNote(l, {start, note.steps * static_cast<double>(l.step), note.frequency, 0}, rate, d.loop, out,
                           noise);
            }
        }
    }
    return out;
}

AudioClip& ClipSynth::Load(const std::string& name) {
    return ContentLoader::Load<AudioClip>(
        name, "audio/" + name + ".json", [&](const Json& record, const auto& context) {
            Description d = FromJson(record, context.file);
            // Taken before `d` is moved into the function below. The same rate goes to the clip
            // and to Render, so the length announced matches the samples made later.
            const float length = Length(d);
            const int rate = AudioClip::DefaultFrequency;
            return std::make_unique<AudioClip>(name, length, rate,
                                               [d = std::move(d), rate] { return Render(d, rate); });
        });
}

}  // namespace engine
