/*
 * Checks the mixer's parameters and groups, and the playback state a source keeps for itself,
 * without rendering any sound. The source tests set a clip, call Play or PlayOneShot, let the
 * world run for some seconds and then read isPlaying, time and the list of one-shots. The main
 * clip and the one-shots are counted separately, and both advance only as the world's frames pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

TEST(AudioMixerTest, ExposedParametersInDecibels) {
    AudioMixer mixer("Main");
    mixer.ExposeParameter("MusicVol");
    mixer.ExposeParameter("FXVol", -10);

    // Starts at a value no parameter holds, so the check below proves that GetFloat wrote to it.
    float value = 123;
    ASSERT_TRUE(mixer.GetFloat("FXVol", value));
    EXPECT_EQ(value, -10);
    EXPECT_TRUE(mixer.SetFloat("MusicVol", -50));
    ASSERT_TRUE(mixer.GetFloat("MusicVol", value));
    EXPECT_EQ(value, -50);

    // Not exposed: refused, and what the caller passed in is left as it was.
    value = -1;
    EXPECT_FALSE(mixer.SetFloat("Missing", 0));
    EXPECT_FALSE(mixer.GetFloat("Missing", value));
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(mixer.IsExposed("Missing"));

    // Capturing starts after the refused calls above, so the single error counted belongs to the
    // NaN. That value is rejected before it is stored, and the parameter keeps its -50.
    LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("MusicVol", std::numeric_limits<float>::quiet_NaN()));
    mixer.GetFloat("MusicVol", value);
    EXPECT_EQ(value, -50);
    EXPECT_EQ(log.CountType(LogType::Error), 1);
}

TEST(AudioMixerTest, GroupsByNameLeadToTheirMixer) {
    AudioMixer mixer("Main");
    AudioMixerGroup& music = mixer.AddGroup("Music");
    mixer.AddGroup("FX");
    // Adding a name again returns the existing group, at the same address even though FX was added
    // in between. Callers may therefore hold on to the reference, and the group count stays at 2.
    EXPECT_EQ(&mixer.AddGroup("Music"), &music);
    EXPECT_EQ(mixer.groups().size(), 2u);
    ASSERT_NE(mixer.FindGroup("FX"), nullptr);
    EXPECT_EQ(mixer.FindGroup("FX")->audioMixer(), &mixer);
    EXPECT_EQ(mixer.FindGroup("Voice"), nullptr);
}

TEST(AudioMixerTest, DecibelsToGain) {
    // The gain is 10 to the power dB / 20, so -20 gives 0.1 and 6.0206 gives 2. At the very low
    // end the result is expected to be 0 within the tolerance.
    const std::pair<float, float> cases[] = {{0, 1}, {-20, 0.1f}, {6.0206f, 2}, {-80, 0}, {-200, 0}};
    for (auto [dB, gain] : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(dB), gain, 1e-4f) << dB;
}

// The clips have a length but no samples, which is enough here because the tests look only at the
// source's clock. The world comes first so that it exists when the source's object is created.
class AudioSourceTest : public ::testing::Test {
protected:
    engine::testing::World world;
    AudioClip song{"Song", 1.0f};
    AudioClip blip{"Blip", 0.2f};
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlayRestartsAndAClipEndsUnlessItLoops) {
    source->clip = &song;
    source->Play();
    world.Seconds(0.5f);
    source->Play();  // the same clip again starts over
    EXPECT_EQ(source->time, 0);
    // Slightly longer than the 1 s clip, so that the end is passed even if the frames don't add up
    // to exactly one second.
    world.Seconds(1.05f);
    EXPECT_FALSE(source->isPlaying);

    source->loop = true;
    source->Play();
    // Two and a half rounds of a 1 s clip: the time wraps at each end and stays below the clip's
    // length instead of growing to 2.5.
    world.Seconds(2.5f);
    EXPECT_TRUE(source->isPlaying);
    EXPECT_LT(source->time, 1.0f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying);
}

TEST_F(AudioSourceTest, WithoutAClipOrWhileDisabledNothingPlays) {
    source->Play();
    EXPECT_FALSE(source->isPlaying);
    // Created after the first Play, so whether playing without a clip logs something is not part
    // of the counts. A null one-shot is an error; being disabled is only a warning, one for Play
    // and one for PlayOneShot.
    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_EQ(log.CountType(LogType::Error), 1);

    source->clip = &song;
    source->gameObject().SetActive(false);
    source->Play();
    source->PlayOneShot(&blip);
    EXPECT_FALSE(source->isPlaying);
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_EQ(log.CountType(LogType::Warning), 2);
}

TEST_F(AudioSourceTest, ASourceWithAClipPlaysWhenItsObjectWakes) {
    GameObject* go = GameObject::Create("Jukebox");
    AudioSource* s;
    {
        // The clip is assigned while the scope is open, so it is already in place when the object
        // wakes at the closing brace. Without the scope the source would wake before it had
        // anything to play.
        WakeScope scope;
        s = go->AddComponent<AudioSource>();
        s->clip = &song;
    }
    EXPECT_TRUE(s->isPlaying);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirClip) {
    source->clip = &song;
    source->Play();
    source->PlayOneShot(&blip);
    source->PlayOneShot(&blip, 0.5f);
    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_EQ(source->oneShots()[1].volumeScale, 0.5f);
    // Longer than the 0.2 s blip and shorter than the 1 s song, so the one-shots must end while
    // the main clip is still running.
    world.Seconds(0.25f);
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_TRUE(source->isPlaying);  // one-shots leave the main clip alone
}

// A source that went silent (its clip ended, or it never played) still counts a one-shot down to
// its end, and a clip played later, from the start.
TEST_F(AudioSourceTest, ASilentSourceCountsWhatItIsGivenLater) {
    source->clip = &blip;
    source->Play();
    world.Seconds(0.5f);
    ASSERT_FALSE(source->isPlaying);
    source->PlayOneShot(&blip);
    // Two frames are far less than 0.2 s: the one-shot must still be listed, but its time must
    // already have moved.
    world.Frames(2);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_GT(source->oneShots()[0].time, 0);
    world.Seconds(0.25f);
    EXPECT_TRUE(source->oneShots().empty());
    source->clip = &song;
    source->Play();
    world.Seconds(0.5f);
    EXPECT_TRUE(source->isPlaying);
    EXPECT_GT(source->time, 0.4f);
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhileTheGameIsPaused) {
    source->clip = &song;
    source->Play();
    Time::SetTimeScale(0);
    world.Seconds(0.5f);
    // The bound is a little under the 0.5 s that passed, leaving room for the length of single
    // frames.
    EXPECT_GT(source->time, 0.4f);
}

}  // namespace
