/*
 * Checks the mixed sound sample by sample: tests start clips on the two sources, ask the renderer
 * for a number of samples, and compare them with values worked out from the clips. The fixture
 * shares one world, mixer and renderer, and the renderer carries its playing voices from one
 * Render call to the next, so the order and size of those calls decide which part of a clip comes
 * out. At 1000 samples per second the clip lengths and the counts passed to Render are directly
 * comparable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

constexpr int Rate = 1000;  // samples per second, so indices read as milliseconds

std::vector<float> Constant(int n, float v) { return std::vector<float>(static_cast<std::size_t>(n), v); }
// Each sample differs from its neighbours, so a comparison also proves the position within the
// clip. With n = 100 sample i is 0.1 + 0.006 * i, from 0.1 at the start to 0.694 at the end.
std::vector<float> Ramp(int n) {
    std::vector<float> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = 0.1f + 0.6f * i / n;
    return s;
}
// Takes absolute values, so a negative swing counts too, and gives 0 for an empty buffer. A peak
// of exactly 0 therefore means that no sample sounded.
float Peak(const std::vector<float>& b) {
    float p = 0;
    for (float s : b) p = std::max(p, std::fabs(s));
    return p;
}

// One mixer like the game's, a music source and an effects source.
class AudioRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        music.AddGroup("Music").volumeParameter = "MusicVol";
        music.AddGroup("FX").volumeParameter = "FXVol";
        music.ExposeParameter("MusicVol", 0);
        music.ExposeParameter("FXVol", 0);
        // By the usual conversion -50 dB is still a gain of about 0.003, enough to fail the exact
        // comparisons in the group test. The floor is what turns that level into silence.
        music.floorDecibels = -50;
        musicSource->outputGroup = music.FindGroup("Music");
        fxSource->outputGroup = music.FindGroup("FX");
    }
    // The buffer starts at 99, far outside full scale, so a sample the renderer failed to write
    // would show up instead of passing for silence.
    std::vector<float> Render(int n) {
        std::vector<float> out(static_cast<std::size_t>(n), 99.0f);
        renderer.Render(out);
        return out;
    }
    // The source is handed the clip's address, so the clip has to stay alive for as long as the
    // source plays it.
    void PlayTrack(AudioClip& clip, bool loop = true) {
        musicSource->clip = &clip;
        musicSource->loop = loop;
        musicSource->Play();
    }

    // Declared first because members are built in order: the world exists before the initializers
    // below call GameObject::Create, and it is destroyed after the mixer, renderer and clips.
    engine::testing::World world;
    AudioMixer music{"Main"};
    AudioRenderer renderer{Rate};
    AudioSource* musicSource = GameObject::Create("Music")->AddComponent<AudioSource>();
    AudioSource* fxSource = GameObject::Create("Fx")->AddComponent<AudioSource>();
    AudioClip track{"Track", Ramp(100), Rate};          // 0.1 s
    AudioClip blip{"Blip", Constant(30, 0.25f), Rate};  // 0.03 s
};

TEST_F(AudioRenderTest, NothingPlayingIsSilenceAndAnEffectGivesItsSamples) {
    EXPECT_EQ(Peak(Render(50)), 0.0f);
    fxSource->PlayOneShot(&blip);
    std::vector<float> out = Render(50);
    for (int i = 0; i < 30; ++i) ASSERT_FLOAT_EQ(out[i], 0.25f) << i;
    for (int i = 30; i < 50; ++i) ASSERT_EQ(out[i], 0.0f) << "the effect has ended at " << i;
    // A voice is dropped once its clip has run out, so the count is back to zero without any call
    // to Stop.
    EXPECT_EQ(renderer.VoiceCount(), 0u);
    EXPECT_EQ(Peak(Render(50)), 0.0f) << "a one-shot sounds once";
}

TEST_F(AudioRenderTest, EffectsOverlapEachFromItsOwnStart) {
    fxSource->PlayOneShot(&blip);
    fxSource->PlayOneShot(&blip, 0.5f);
    std::vector<float> first = Render(10);
    EXPECT_FLOAT_EQ(first[0], 0.25f * 1.5f);
    fxSource->PlayOneShot(&blip);  // a third, 10 ms after the others
    // The first two effects have 20 of their 30 samples left and the third has all 30. The sum is
    // 0.25 * (1 + 0.5 + 1) = 0.625 up to sample 19, then 0.25 up to sample 29.
    std::vector<float> out = Render(40);
    EXPECT_EQ(renderer.VoiceCount(), 0u);
    EXPECT_FLOAT_EQ(out[0], 0.25f * 2.5f) << "all three at once";
    EXPECT_FLOAT_EQ(out[19], 0.25f * 2.5f);
    EXPECT_FLOAT_EQ(out[20], 0.25f) << "the first two have ended; the third plays on";
    EXPECT_FLOAT_EQ(out[29], 0.25f);
    EXPECT_EQ(out[30], 0.0f);
}

TEST_F(AudioRenderTest, ALoopedTrackLoopsAndAnUnloopedOneEnds) {
    PlayTrack(track);
    // 250 samples of a 100-sample loop are two full rounds and a half, which leaves the voice at
    // sample 50 for the next call.
    std::vector<float> out = Render(250);
    for (int i = 0; i < 250; ++i) ASSERT_FLOAT_EQ(out[i], track.Samples()[i % 100]) << i;
    std::vector<float> more = Render(30);
    EXPECT_FLOAT_EQ(more[0], track.Samples()[50]) << "each call goes on where the last ended";

    PlayTrack(track, false);
    out = Render(150);
    EXPECT_FLOAT_EQ(out[0], track.Samples()[0]) << "Play starts from the beginning";
    EXPECT_FLOAT_EQ(out[99], track.Samples()[99]);
    EXPECT_EQ(Peak(std::vector<float>(out.begin() + 100, out.end())), 0.0f);
}

TEST_F(AudioRenderTest, TheGroupLevelsApplyAndTheGamesOffSilencesOnlyItsGroup) {
    PlayTrack(track);
    fxSource->PlayOneShot(&blip);
    // The blip lasts exactly the 30 samples of each render here, so every PlayOneShot below starts
    // with no earlier effect still sounding.
    std::vector<float> both = Render(30);
    EXPECT_FLOAT_EQ(both[0], track.Samples()[0] + 0.25f);

    ASSERT_TRUE(music.SetFloat("FXVol", -50));
    fxSource->PlayOneShot(&blip);
    std::vector<float> fxOff = Render(30);
    for (int i = 0; i < 30; ++i) ASSERT_FLOAT_EQ(fxOff[i], track.Samples()[30 + i]) << "music alone at " << i;

    ASSERT_TRUE(music.SetFloat("FXVol", 0));
    ASSERT_TRUE(music.SetFloat("MusicVol", -50));
    fxSource->PlayOneShot(&blip);
    // The music is silent for samples 60 to 89 but its position still moves on, which is why the
    // next render finds it at sample 90.
    std::vector<float> musicOff = Render(30);
    for (int i = 0; i < 30; ++i) ASSERT_FLOAT_EQ(musicOff[i], 0.25f) << "effects alone at " << i;

    // Between on and off, the level in decibels; the source's own volume multiplies.
    ASSERT_TRUE(music.SetFloat("MusicVol", -20));
    musicSource->volume = 0.5f;
    // Sample 90 is 0.1 + 0.6 * 0.9 = 0.64; -20 dB makes it a tenth and the source's volume halves
    // it, giving 0.032.
    std::vector<float> quiet = Render(1);
    EXPECT_NEAR(quiet[0], track.Samples()[90] * 0.1f * 0.5f, 1e-6f);
}

TEST_F(AudioRenderTest, AStoppedSourceStopsEverythingItPlays) {
    PlayTrack(track);
    fxSource->PlayOneShot(&blip);
    // Rendering first turns both sources into sounding voices, so the Stop calls have to cut off
    // something already under way.
    Render(10);
    musicSource->Stop();
    fxSource->Stop();
    EXPECT_EQ(Peak(Render(50)), 0.0f);
    EXPECT_EQ(renderer.VoiceCount(), 0u);

    // A source switched off or destroyed stops too; a Play after a Stop starts again.
    PlayTrack(track);
    fxSource->PlayOneShot(&blip);
    Render(5);
    fxSource->gameObject().SetActive(false);
    Destroy(&musicSource->gameObject());
    world.Frame();
    EXPECT_EQ(Peak(Render(50)), 0.0f);
}

TEST_F(AudioRenderTest, TimeScaleZeroPausesNoSound) {
    PlayTrack(track);
    Render(30);
    Time::SetTimeScale(0);
    fxSource->PlayOneShot(&blip);
    world.Frame();
    // A frame has passed since the last render, yet the music goes on at sample 30: the renderer's
    // position moves by samples rendered, not by frames. The loudest sum is 0.454 + 0.25 = 0.704,
    // still under the 0.8 where limiting begins.
    std::vector<float> paused = Render(30);
    for (int i = 0; i < 30; ++i) ASSERT_FLOAT_EQ(paused[i], track.Samples()[30 + i] + 0.25f) << i;
    // Half a second is far longer than the 0.03 s blip, so its entry must be gone, while the
    // looping track plays on.
    world.Seconds(0.5f);
    EXPECT_TRUE(musicSource->isPlaying);
    EXPECT_TRUE(fxSource->oneShots().empty()) << "the one-shot's own clock runs on real time";
    Time::SetTimeScale(1);
}

TEST_F(AudioRenderTest, AClipOfAnotherRateIsResampledAndASilentClipIsSilence) {
    AudioClip slow{"Slow", std::vector<float>{0.0f, 0.3f, 0.6f}, Rate / 2};
    fxSource->PlayOneShot(&slow);
    std::vector<float> out = Render(8);
    // At half the rate each source sample covers two output samples, and the odd ones lie halfway
    // between neighbours: 0.15 between 0 and 0.3. After the last sample the line runs towards
    // zero, hence 0.3 at index 5. Three samples at 500 per second last 6 ms, so index 6 is silent.
    const float expected[] = {0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.3f, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;

    AudioClip silent{"Silent", 0.02f};  // a clip with a length and no samples
    PlayTrack(silent, false);
    // The clip is 20 samples long, so after these 10 its voice must still be counted, and the 20
    // that follow carry it past its end.
    EXPECT_EQ(Peak(Render(10)), 0.0f);
    EXPECT_EQ(renderer.VoiceCount(), 1u) << "it lasts its length";
    Render(20);
    EXPECT_EQ(renderer.VoiceCount(), 0u);
}

TEST_F(AudioRenderTest, ALoudMixIsLimitedSmoothlyWithinFullScale) {
    AudioClip loud{"Loud", Constant(10, 0.3f), Rate};
    float last = 0;
    for (int n = 1; n <= 8; ++n) {
        for (int k = 0; k < n; ++k) fxSource->PlayOneShot(&loud);  // 0.3, 0.6, 0.9, ... before the limit
        // The clip is as long as this render, so each round starts from an empty mix. One and two
        // copies give 0.3 and 0.6, under the knee at 0.8; three would give 0.9 and are already
        // limited, and eight would reach 2.4.
        const float level = Render(10)[0];
        if (n * 0.3f <= 0.8f) {
            EXPECT_FLOAT_EQ(level, n * 0.3f) << "below the knee the mix is untouched";
        }
        // Equality is allowed because close to full scale two different mixes may come out as the
        // same float.
        EXPECT_GE(level, last) << "louder stays louder";
        EXPECT_LE(level, 1.0f);
        last = level;
    }
    EXPECT_GT(last, 0.99f);
    // The clip corrects its samples when it is built: NaN becomes 0, and values beyond full scale
    // are cut to 1 or -1, so a bad sample never reaches the mix.
    EXPECT_EQ(AudioClip("Bad", std::vector<float>{NAN, 3.0f, -2.0f}, Rate).Samples(), (std::vector<float>{0, 1, -1}));
}

}  // namespace
