/*
 * Runs AudioManager in a simulated engine world and checks what it leaves behind in its audio
 * sources, the mixer and the stored settings. The fixture registers three scenes whose load
 * callback builds a manager, so a test loads a scene, steps a frame to let the start step run, and
 * then reads the result through AudioManager::instance. Clips and mixer groups stay owned by the
 * fixture and are lent to the manager as raw pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "src/foundation/AudioManager.h"

using namespace engine;

namespace {

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        // Both parameters begin at 7, which no test expects to read back, so a later 0 or -50
        // shows that the manager wrote the value.
        mixer.ExposeParameter("MusicVol", 7);
        mixer.ExposeParameter("FXVol", 7);
        // Fifteen effects and five tracks make 0 to 14 and 0 to 4 the valid indices; the bad index
        // test uses 15 and 5, the first ones past the end.
        for (int i = 0; i < 15; ++i) fx.push_back(std::make_unique<AudioClip>("fx" + std::to_string(i), 1));
        for (int i = 0; i < 5; ++i) music.push_back(std::make_unique<AudioClip>("track" + std::to_string(i), 30));
        // The number is the build index handed to the scene manager. The first element spells out
        // std::pair so that the list type can be deduced; the others convert to it.
        for (auto [name, index] : {std::pair{"Boot", 0}, {"Menu", 2}, {"Game", 3}})
            SceneManager::RegisterScene(name, index, [this] { Make(); });
    }
    AudioManager* Make() {
        auto* a = GameObject::Create("Audio")->AddComponent<AudioManager>();
        a->musicMixerGroup = &musicGroup;
        a->fxMixerGroup = &fxGroup;
        for (auto& c : fx) a->fxClips.push_back(c.get());
        for (auto& c : music) a->musicTracks.push_back(c.get());
        return a;
    }
    std::vector<AudioSource*> Sources() { return AudioManager::instance->gameObject().GetComponents<AudioSource>(); }
    // The two sources are told apart by position alone, so the manager must keep adding music
    // before effects. at() throws if the start step has not added them yet.
    AudioSource* MusicSource() { return Sources().at(0); }
    AudioSource* FxSource() { return Sources().at(1); }
    float MixerValue(const std::string& p) {
        // Starts at 99 so that a lookup which writes nothing cannot pass for an expected 0 or -50.
        float v = 99;
        mixer.GetFloat(p, v);
        return v;
    }

    // Order matters here: the group references are bound through mixer, so mixer has to be
    // declared above them. Members are destroyed in reverse, which means the world goes last,
    // after the clips and the mixer.
    engine::testing::World world;
    AudioMixer mixer{"Main"};
    AudioMixerGroup& musicGroup = mixer.AddGroup("Music");
    AudioMixerGroup& fxGroup = mixer.AddGroup("FX");
    std::vector<std::unique_ptr<AudioClip>> fx, music;
};

}  // namespace

TEST_F(Audio, FirstStartAddsRoutedSourcesAndStoresFullVolumes) {
    SceneManager::LoadSceneNow("Boot");
    world.Frame();
    ASSERT_TRUE(AudioManager::instance);
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_EQ(MusicSource()->outputGroup, &musicGroup);
    EXPECT_EQ(FxSource()->outputGroup, &fxGroup);
    EXPECT_FALSE(MusicSource()->isPlaying);  // only the scene with build index 2 starts music
    EXPECT_TRUE(StoredSettings::HasKey("FXVol"));
    // The fallback of 5 differs from the expected 0, so a missing key would fail here.
    EXPECT_EQ(StoredSettings::GetFloat("FXVol", 5), 0);
    EXPECT_EQ(StoredSettings::GetFloat("MusicVol", 5), 0);
    EXPECT_EQ(MixerValue("FXVol"), 0);
    EXPECT_EQ(MixerValue("MusicVol"), 0);
}

TEST_F(Audio, StoredVolumesAreAppliedAndTheMenuSceneStartsTrackFour) {
    // Stored before the scene loads, because the start step is what carries it to the mixer. The
    // effects volume has no stored value and so comes out as 0.
    StoredSettings::SetFloat("MusicVol", -50);
    SceneManager::LoadSceneNow("Menu");
    world.Frame();
    EXPECT_EQ(MixerValue("MusicVol"), -50);
    EXPECT_EQ(MixerValue("FXVol"), 0);
    EXPECT_TRUE(MusicSource()->isPlaying);
    EXPECT_EQ(MusicSource()->clip, music[4].get());
    EXPECT_TRUE(MusicSource()->loop);

    AudioManager::instance->SetFXVolume(-50);
    EXPECT_EQ(MixerValue("FXVol"), -50);
    EXPECT_EQ(StoredSettings::GetFloat("FXVol"), -50);
}

TEST_F(Audio, BadIndicesWarnAndChangeNothing) {
    SceneManager::LoadSceneNow("Boot");
    world.Frame();
    AudioManager& audio = *AudioManager::instance;
    // A track is playing before the bad calls, so there is a clip and a playing state that they
    // could disturb.
    audio.PlayMusic(2);
    LogCapture log;
    for (int i : {-1, 5}) audio.PlayMusic(i);
    for (int i : {-1, 15}) audio.PlayFX(i);
    EXPECT_EQ(log.Count("Invalid music track index"), 2);
    EXPECT_EQ(log.Count("Invalid FX index"), 2);
    EXPECT_EQ(log.CountType(LogType::Warning), 4);
    EXPECT_EQ(MusicSource()->clip, music[2].get());
    EXPECT_TRUE(MusicSource()->isPlaying);
    EXPECT_TRUE(FxSource()->oneShots().empty());
}

TEST_F(Audio, SameTrackRestartsAndEffectsOverlap) {
    SceneManager::LoadSceneNow("Boot");
    world.Frame();
    AudioManager& audio = *AudioManager::instance;
    audio.PlayMusic(1);
    // Lets the playhead move past 0.4 first; without that, the time of 0 after the second call
    // would not prove a restart.
    world.Frames(30);
    EXPECT_GT(MusicSource()->time, 0.4f);
    audio.PlayMusic(1);
    EXPECT_EQ(MusicSource()->time, 0);
    audio.PlayFX(1);
    audio.PlayFX(1);
    EXPECT_EQ(FxSource()->oneShots().size(), 2u);
    audio.StopMusic();
    EXPECT_FALSE(MusicSource()->isPlaying);
}

TEST_F(Audio, KeptInstanceOutlivesSceneLoadsAndALaterOneChangesNothing) {
    SceneManager::LoadSceneNow("Boot");
    world.Frame();
    AudioManager* kept = AudioManager::instance.Get();
    kept->PlayMusic(0);
    kept->SetMusicVolume(-50);
    LogCapture log;
    // The callback of this scene makes a second manager. The two frames give the load and the new
    // object time to run before the checks.
    SceneManager::LoadScene("Game");
    world.Frames(2);
    EXPECT_TRUE(log.Contains(LogType::Error, "An instance of this singleton already exists."));
    EXPECT_EQ(AudioManager::instance.Get(), kept);
    EXPECT_EQ(AudioManager::Instance.Get(), kept);
    EXPECT_EQ(FindObjectsOfType<AudioManager>().size(), 1u);
    // These are the kept manager's own pair; a second manager that added its sources would bring
    // the count to four.
    EXPECT_EQ(FindObjectsOfType<AudioSource>().size(), 2u);
    EXPECT_EQ(MixerValue("MusicVol"), -50);
    EXPECT_TRUE(MusicSource()->isPlaying);
    kept->PlayFX(3);
    EXPECT_EQ(FxSource()->oneShots().size(), 1u);
}

TEST_F(Audio, CallsBeforeTheStartStepAreErrorsNotCrashes) {
    AudioManager* a = Make();
    // No frame has run since Make(), so the start step has not added the sources these calls would
    // use. Three calls give two errors, so one of them stays silent.
    LogCapture log;
    a->PlayFX(0);
    a->PlayMusic(0);
    a->StopMusic();
    EXPECT_EQ(log.CountType(LogType::Error), 2);
}
