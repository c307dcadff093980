/*
 * Drives the settings panel through its buttons and checks game time, the mixer, the stored
 * settings and the animators that show each switch's state. MakePanel builds a mixer, an audio
 * manager and the panel in that order, either as the in-game or as the menu variant. A press on a
 * switch should change the live value, the stored value and the shown state together. Time scale
 * and the haptic flag are global, so tests that change them have to put them back.
 */
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/StoredSettings.h"
#include "src/foundation/AudioManager.h"
#include "src/screens/SettingsManager.h"
#include "src/ui/HapticsProvider.h"
#include "tests/screens/ScreensFixture.h"

using namespace screens_test;
using engine::StoredSettings;
using engine::Time;
using Brio::Haptics::HapticsProvider;

namespace {

// The panel with all its buttons and switches, and an audio manager whose mixer exposes both
// volumes (or, for `exposeMusic` false, only the effects volume).
class SettingsManagerTest : public ScreensTest {
protected:
    // Opening the in-game panel sets the scale to 0. Resetting it here works even when a test
    // stops early at a failed ASSERT, so the next test doesn't start with time standing still.
    void TearDown() override { Time::SetTimeScale(1); }

    SettingsManager* MakePanel(bool isMenu, bool exposeMusic = true) {
        mixer = std::make_unique<engine::AudioMixer>("Mixer");
        mixer->AddGroup("Music");
        mixer->AddGroup("FX");
        // Without this the music group still exists, but its volume can't be read or set by name.
        if (exposeMusic) mixer->ExposeParameter("MusicVol", 0);
        mixer->ExposeParameter("FXVol", 0);
        auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
        audio->musicMixerGroup = mixer->FindGroup("Music");
        audio->fxMixerGroup = mixer->FindGroup("FX");

        GameObject* root = MakeObject("Settings", false);
        auto* s = root->AddComponent<SettingsManager>();
        s->isMenu = isMenu;
        s->settingsButton = MakeButton("Open");
        s->continueButton = MakeButton("Continue");
        s->giveUpButton = MakeButton("GiveUp");
        s->backHomeButton = MakeButton("Home");
        s->continueButton2 = MakeButton("Continue2");
        // Takes the panel's fields by reference and fills them directly. The animator goes on the
        // button's own object.
        auto toggle = [&](const char* name, engine::Ref<engine::Button>& b, engine::Ref<engine::Animator>& a) {
            b = MakeButton(name);
            a = b->gameObject().AddComponent<engine::Animator>();
        };
        toggle("Music", s->musicToggleButton, s->musicToggleAnimator);
        toggle("Fx", s->fxTogglerButton, s->fxTogglerAnimator);
        toggle("Haptic", s->hapticToggleButton, s->hapticToggleAnimator);
        s->settingsWindow = MakeObject("Window", false);
        s->areYouSureWindow = MakeObject("AreYouSure", false);
        s->eolFrogAnimator = GameObject::Create("EndFrog")->AddComponent<engine::Animator>();
        // Switched on only now, when the audio manager exists and all fields are set. The frame
        // after it lets the panel start before the first click.
        root->SetActive(true);
        world.Frame();
        return s;
    }
    float MixerMusic() const {
        // 99 matches neither switch state, as on is 0 and off is -50.
        float dB = 99;
        mixer->GetFloat("MusicVol", dB);
        return dB;
    }
    static bool Selected(const engine::Ref<engine::Animator>& a) { return a->GetBool("Selected"); }

    std::unique_ptr<engine::AudioMixer> mixer;
};

}  // namespace

TEST_F(SettingsManagerTest, OpeningStopsGameTimeYetTheSwitchesShowTheirStateAfterATenthOfARealSecond) {
    // Stored before the panel is made, so the effects switch comes up as off. Nothing is stored
    // for music, which comes up as on.
    StoredSettings::SetFloat("FXVol", -50);
    HapticsProvider::haptic = true;
    SettingsManager* panel = MakePanel(false);
    panel->settingsButton->Click();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(panel->settingsWindow->activeSelf());
    EXPECT_TRUE(panel->eolFrogAnimator->GetBool("Sad"));
    EXPECT_FALSE(Selected(panel->musicToggleAnimator));
    // The time scale is 0 here, so the short delay before the switches show their state must run
    // on real time. A delay in game time would never end while the panel is open.
    world.Seconds(0.12f);
    EXPECT_TRUE(Selected(panel->musicToggleAnimator));
    EXPECT_FALSE(Selected(panel->fxTogglerAnimator));
    EXPECT_TRUE(Selected(panel->hapticToggleAnimator));

    panel->giveUpButton->Click();
    EXPECT_TRUE(panel->areYouSureWindow->activeSelf());
    // The second continue button closes both the question and the window behind it, and sets time
    // running again.
    panel->continueButton2->Click();
    EXPECT_FALSE(panel->settingsWindow->activeSelf());
    EXPECT_FALSE(panel->areYouSureWindow->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
    // The flag is static and would otherwise carry over into the next test.
    HapticsProvider::haptic = false;
}

TEST_F(SettingsManagerTest, TheMusicSwitchFlipsBetweenOnAndOffAndAnUnreadableVolumeCountsAsOff) {
    SettingsManager* panel = MakePanel(false);
    // Puts music in the off state directly in the mixer, so the first press has to turn it on and
    // the second off again.
    mixer->SetFloat("MusicVol", -50);
    panel->musicToggleButton->Click();
    EXPECT_EQ(MixerMusic(), 0);
    // The fallback of 7 is never a stored volume, so a missing entry can't pass for a stored 0.
    EXPECT_EQ(StoredSettings::GetFloat("MusicVol", 7), 0);
    EXPECT_TRUE(Selected(panel->musicToggleAnimator));
    panel->musicToggleButton->Click();
    EXPECT_EQ(MixerMusic(), -50);
    EXPECT_EQ(StoredSettings::GetFloat("MusicVol", 7), -50);
    EXPECT_FALSE(Selected(panel->musicToggleAnimator));
    // Effects start at 0, which is on, so here a single press leads to off.
    panel->fxTogglerButton->Click();
    EXPECT_EQ(StoredSettings::GetFloat("FXVol", 7), -50);
    EXPECT_FALSE(Selected(panel->fxTogglerAnimator));
}

TEST_F(SettingsManagerTest, AMissingMusicParameterTurnsMusicOnAtTheFirstPress) {
    SettingsManager* panel = MakePanel(false, false);
    // The volume can't be read, which counts as off, so the press goes to on. The choice is stored
    // even though the mixer has no parameter to receive it.
    panel->musicToggleButton->Click();
    EXPECT_TRUE(Selected(panel->musicToggleAnimator));
    EXPECT_EQ(StoredSettings::GetFloat("MusicVol", 7), 0);
}

TEST_F(SettingsManagerTest, TheHapticSwitchSwapsAndStoresTheSettingAndLogsBothStates) {
    HapticsProvider::haptic = false;
    SettingsManager* panel = MakePanel(false);
    engine::LogCapture log;
    panel->hapticToggleButton->Click();
    EXPECT_TRUE(HapticsProvider::haptic);
    // The setting is kept as an integer, 1 for on. The fallback of -1 would show that nothing was
    // written.
    EXPECT_EQ(StoredSettings::GetInt("haptic", -1), 1);
    EXPECT_TRUE(Selected(panel->hapticToggleAnimator));
    EXPECT_TRUE(log.Contains("HAPTIC False"));
    EXPECT_TRUE(log.Contains("HAPTIC AFTERTrue"));
    panel->hapticToggleButton->Click();
    EXPECT_FALSE(Selected(panel->hapticToggleAnimator));
    HapticsProvider::haptic = false;
}

TEST_F(SettingsManagerTest, TheMenuVariantNeitherPausesNorBindsTheGameOnlyButtons) {
    SettingsManager* panel = MakePanel(true);
    panel->settingsButton->Click();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(panel->settingsWindow->activeSelf());
    // Counting listeners proves the buttons are unbound without pressing them. Only the first
    // continue button is expected to have one, since the menu panel must still close.
    EXPECT_EQ(panel->giveUpButton->onClick.RuntimeListenerCount(), 0u);
    EXPECT_EQ(panel->backHomeButton->onClick.RuntimeListenerCount(), 0u);
    EXPECT_EQ(panel->continueButton2->onClick.RuntimeListenerCount(), 0u);
    EXPECT_EQ(panel->continueButton->onClick.RuntimeListenerCount(), 1u);
}

TEST_F(SettingsManagerTest, GoingHomeFromThePausedGameRestoresTimeAndLoadsBuildIndexTwo) {
    // The panel loads by build index, so a scene registered under 2 is the one it reaches.
    engine::SceneManager::RegisterScene("TestMenu", 2, [] { GameObject::Create("MenuThing"); });
    SettingsManager* panel = MakePanel(false);
    panel->settingsButton->Click();
    ASSERT_EQ(Time::TimeScale(), 0);
    // Starts at a value that is no real scale, so the last check also fails if the handler never
    // runs.
    float scaleAtLoad = -1;
    // Records the scale at the moment of loading. Checking only afterwards would miss a scene that
    // was loaded while time still stood still.
    auto sub = engine::SceneManager::sceneLoaded().Subscribe(
        [&](engine::Scene, engine::LoadSceneMode) { scaleAtLoad = Time::TimeScale(); });
    panel->backHomeButton->Click();
    EXPECT_EQ(Time::TimeScale(), 1);
    // The new scene is active only after this frame, not right after the click.
    world.Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "TestMenu");
    EXPECT_EQ(scaleAtLoad, 1);
    // The handler holds a reference to the local scaleAtLoad, while the event outlives the test.
    // Left subscribed, it would write to a dead variable at the next scene load.
    engine::SceneManager::sceneLoaded().Unsubscribe(sub);
}
