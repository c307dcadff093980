/*
 * Runs the game's start scene without a sound device and measures the samples it would play. The
 * first test presses the settings buttons and listens after each change, so its steps build on one
 * another. The second renders each clip from its JSON description and compares length, loudness
 * and zero crossings to show that no two are alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scenes/Scenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Assets.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/foundation/AudioManager.h"

namespace {

class SoundTest : public ::testing::Test {
protected:
    // The second of play lets the start scene bring up the level, its audio manager and its
    // buttons before a test looks for them.
    void SetUp() override {
        RegisterScenes();
        engine::SceneManager::LoadSceneNow(SceneNames::Start);
        world.Seconds(1);
    }
    // Presses the first button of that name directly, without a pointer. A missing one is reported
    // as a failure, but the test carries on.
    static void Click(const std::string& name) {
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject().name() == name) {
                b->Click();
                return;
            }
        ADD_FAILURE() << "no button " << name;
    }
    // The loudest sample of the next tenth of a second.
    float Listen() {
        // Each call renders the next stretch of sound and so moves playback on: two calls in a row
        // hear different tenths of a second.
        std::vector<float> out(static_cast<std::size_t>(renderer.sampleRate() / 10));
        renderer.Render(out);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    engine::testing::World world;
    engine::AudioRenderer renderer;
};

TEST_F(SoundTest, TheLevelHasMusicAndTheSettingsSwitchesSilenceMusicAndEffects) {
    ASSERT_TRUE(AudioManager::instance);
    EXPECT_GT(Listen(), 0.02f) << "the first level's music plays";

    Click("SettingsButton");
    world.Frame();
    // Opening the settings stops game time, so all that is heard from here on sounds while the
    // game is paused.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Click("MusicToggle");
    Click("FxToggle");
    world.Frame();
    EXPECT_EQ(Listen(), 0.0f) << "music and effects off: not even the switches' clicks sound";

    Click("MusicToggle");
    world.Frame();
    EXPECT_GT(Listen(), 0.02f) << "music on again, and the paused game does not hold it";
    Click("FxToggle");
    world.Frame();
    // With the music stopped, the click is the only sound left. It has to be heard in the first
    // tenth of a second and be over by the next.
    AudioManager::instance->StopMusic();
    EXPECT_GT(Listen(), 0.02f) << "the effects are back: the switch's click sounds";
    EXPECT_EQ(Listen(), 0.0f) << "and ends";
}

// Every effect and track the game plays is its own sound: none silent, none a copy of another.
TEST_F(SoundTest, TheFifteenEffectsAndFiveTracksSoundDistinct) {
    AudioManager* audio = AudioManager::instance.Get();
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(audio->fxClips.size(), 15u);
    ASSERT_EQ(audio->musicTracks.size(), 5u);
    // Three measures that together tell sounds apart: duration, loudness and a rough sense of
    // pitch. A plain 440 Hz tone crosses zero about 880 times a second.
    struct Print {
        std::string name;
        float length, rms, crossings;  // crossings per second
    };
    std::vector<Print> prints;
    std::vector<engine::AudioClip*> clips = audio->fxClips;
    clips.insert(clips.end(), audio->musicTracks.begin(), audio->musicTracks.end());
    constexpr int Rate = 8000;  // enough to tell them apart, and quick
    for (engine::AudioClip* clip : clips) {
        const std::string file = "audio/" + clip->name() + ".json";
        const auto samples =
            engine::ClipSynth::Render(engine::ClipSynth::FromJson(engine::Assets::LoadJson(file), file), Rate);
        double energy = 0;
        int crossings = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            // Counts a change of sign between neighbouring samples, with zero taken as positive.
            // The first sample has none before it and is left out.
            crossings += i > 0 && (samples[i] >= 0) != (samples[i - 1] >= 0);
        }
        const float seconds = static_cast<float>(samples.size()) / Rate;
        // Ties the clip the game holds to its description, so the measures below are of the sound
        // the game really has.
        EXPECT_NEAR(seconds, clip->length(), 1e-3f) << clip->name();
        prints.push_back({clip->name(), seconds, static_cast<float>(std::sqrt(energy / samples.size())),
                          crossings / seconds});
        EXPECT_GT(prints.back().rms, 0.01f) << clip->name() << " is silent";
    }
    // The difference is weighed against the larger value: lengths of 1.00 and 1.04 are not apart
    // at a share of 0.05, as 0.04 is less than 0.052.
    auto apart = [](float a, float b, float share) { return std::fabs(a - b) > share * std::max(a, b); };
    // Each pair is compared once, 190 pairs for the twenty clips. Differing clearly in one measure
    // is enough.
    for (std::size_t i = 0; i < prints.size(); ++i)
        for (std::size_t j = i + 1; j < prints.size(); ++j) {
            const Print &a = prints[i], &b = prints[j];
            EXPECT_TRUE(apart(a.length, b.length, 0.05f) || apart(a.rms, b.rms, 0.1f) ||
                        apart(a.crossings, b.crossings, 0.1f))
                << a.name << " and " << b.name << " sound alike";
        }
}

}  // namespace
