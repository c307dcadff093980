/*
 * Checks how clips are made from a JSON description: FromJson validates the text into a
 * description, Length gives its duration, and Render turns it into samples at a chosen rate. The
 * tests measure the rendered samples by peaks over index ranges, so the ranges follow from the
 * step lengths times the rate. Faulty descriptions must be refused in FromJson with an error that
 * names the file and the field, before anything is rendered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/store/ContentError.h"

using namespace engine;

namespace {

Json Doc(const std::string& text) { return Json::parse(text); }

// Looks at the half-open range from..to, cut to the buffer's size. The default covers the whole
// buffer, and a range starting past its end gives 0.
float Peak(const std::vector<float>& b, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, b.size()); ++i) p = std::max(p, std::fabs(b[i]));
    return p;
}

TEST(ClipSynthTest, NoteNames) {
    // Equal temperament around A4 = 440: C4 lies nine semitones lower, 440 * 2^(-9/12) = 261.6256.
    // The minus in C-1 is the octave's sign. Text that is no note gives 0: an unknown letter, a
    // missing octave or an octave out of range.
    const std::pair<const char*, double> cases[] = {{"A4", 440},       {"a4", 440},         {"A5", 880},
                                                    {"C4", 261.6256},  {"C#4", 277.1826},   {"Db4", 277.1826},
                                                    {"B3", 246.9417},  {"C-1", 8.1758},     {"H4", 0},
                                                    {"C", 0},          {"C10", 0},          {"C#", 0}};
    for (auto [name, hz] : cases) EXPECT_NEAR(ClipSynth::NoteFrequency(name), hz, 1e-3) << name;
}

TEST(ClipSynthTest, ANoteSoundsForItsLengthAndReleaseAndEndsSilent) {
    const auto d = ClipSynth::FromJson(Doc(R"({"layers": [{"waveform": "square", "pitch": 100, "length": 0.5,
        "volume": 0.5, "attack": 0, "decay": 0, "sustain": 1, "release": 0.1}]})"),
                                       "t.json");
    // The release comes after the note's length: 0.5 + 0.1 = 0.6 s, which is 600 samples at this
    // rate.
    EXPECT_FLOAT_EQ(ClipSynth::Length(d), 0.6f);
    const std::vector<float> s = ClipSynth::Render(d, 1000);
    ASSERT_EQ(s.size(), 600u);
    // 100 Hz at 1000 samples per second is a period of 10 samples, so index 2 lies in the high
    // half and index 7 in the low one.
    EXPECT_FLOAT_EQ(s[2], 0.5f) << "the first half of a square wave's period";
    EXPECT_FLOAT_EQ(s[7], -0.5f);
    // The release runs from sample 500 to 600. At 560 a straight fade from 0.5 would be down to
    // 0.2, below the limit used here.
    EXPECT_LT(Peak(s, 560), 0.25f) << "fading in its release";
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}

TEST(ClipSynthTest, APatternPlaysANotePerStepHoldsAndRests) {
    const auto d = ClipSynth::FromJson(Doc(R"({"layers": [{"waveform": "sine", "step": 0.1,
        "notes": "A4 _ - A5", "attack": 0, "decay": 0, "sustain": 1, "release": 0.01}]})"),
                                       "t.json");
    // Four steps of 0.1 s plus the last note's release of 0.01 s make 0.41 s, and one step is 800
    // samples. The held A4 ends at 1600 and its release of 80 samples at 1680, so the check for
    // silence starts a little later, at 1700.
    const std::vector<float> s = ClipSynth::Render(d, 8000);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(0.41 * 8000)));
    EXPECT_GT(Peak(s, 0, 1600), 0.45f) << "A4 held over two steps";
    EXPECT_EQ(Peak(s, 1700, 2400), 0.0f) << "the rest";
    EXPECT_GT(Peak(s, 2400, 3200), 0.45f);
}

TEST(ClipSynthTest, ALoopingClipLastsItsLongestPatternAndWrapsItsTails) {
    const auto d = ClipSynth::FromJson(Doc(R"({"loop": true, "layers": [
        {"waveform": "triangle", "step": 0.1, "notes": "C4 E4 G4 C5", "release": 0.3},
        {"waveform": "sine", "step": 0.1, "notes": "C3 -"}]})"),
                                       "t.json");
    // A loop does not grow by its release: the longest pattern has four steps of 0.1 s, so the
    // length stays 0.4 s although the notes take 0.3 s to fade.
    EXPECT_FLOAT_EQ(ClipSynth::Length(d), 0.4f);
    const std::vector<float> s = ClipSynth::Render(d, 8000);
    ASSERT_EQ(s.size(), 3200u);
    // The shorter pattern repeats: the bass sounds in the third step too.
    EXPECT_GT(Peak(s, 1600, 2400), Peak(s, 2400, 3200) * 0.5f);
    // The last note's release carries over into the start, so the seam jumps no more than any
    // neighbouring samples do.
    float steepest = 0;
    for (std::size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), steepest);
}

TEST(ClipSynthTest, AFaultyDescriptionNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Fields are written as a path with the layer's index from zero, and an empty path means the
    // document itself. In the last case each layer's length of 100 is accepted by itself, but the
    // second starts at 100 and runs to 200, so the fault is reported for the layers together.
    const Case cases[] = {
        {R"([])", ""},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"waveform": "organ", "pitch": 100}]})", "layers[0].waveform"},
        {R"({"layers": [{"pitch": 100}, {"volume": 2, "pitch": 100}]})", "layers[1].volume"},
        {R"({"layers": [{"length": 1}]})", "layers[0].pitch"},
        {R"({"layers": [{"pitch": "high"}]})", "layers[0].pitch"},
        {R"({"layers": [{"notes": "C4 D4"}]})", "layers[0].step"},
        {R"({"layers": [{"step": 0.1, "notes": "C4 X9"}]})", "layers[0].notes"},
        {R"({"layers": [{"step": 0.1, "notes": "  "}]})", "layers[0].notes"},
        {R"({"layers": [{"pitch": 100, "length": 100}, {"pitch": 100, "start": 100, "length": 100}]})", "layers"},
    };
    for (const Case& c : cases) {
        try {
            ClipSynth::FromJson(Doc(c.json), "audio/Bad.json");
            // Reached only when FromJson returns without throwing. It records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "audio/Bad.json");
            EXPECT_EQ(e.field(), c.field) << c.json << ": " << e.what();
        }
    }
}

TEST(ClipSynthTest, NoiseIsTheSameEveryTime) {
    const auto d = ClipSynth::FromJson(Doc(R"({"layers": [{"waveform": "noise", "pitch": 4000, "length": 0.05}]})"), "t.json");
    const std::vector<float> a = ClipSynth::Render(d, 8000);
    EXPECT_EQ(a, ClipSynth::Render(d, 8000));
    // Two silent buffers would be equal as well, so this makes sure that the noise really sounds.
    EXPECT_GT(Peak(a), 0.1f);
}

}  // namespace
