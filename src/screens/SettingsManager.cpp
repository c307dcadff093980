/*
 * Runs the settings panel, which doubles as the pause screen in a level. Opening it sets the time
 * scale to 0 outside the menu and starts SetButtons, which aligns the toggles with the stored
 * values; both continuing and going home set the scale back to 1. The music and effects toggles
 * decide from the mixer's present volume, whereas the panel's first display comes from the stored
 * settings.
 */
#include "src/screens/SettingsManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Button.h"
#include "src/foundation/AudioManager.h"
#include "src/screens/ScreenActions.h"
#include "src/ui/HapticsProvider.h"

using Brio::Haptics::HapticsProvider;

namespace {

// Volumes are in decibels: 0 leaves the signal unchanged and -50 makes it nearly inaudible. Only
// exactly 0 counts as on.
constexpr float OnDb = 0;
constexpr float OffDb = -50;

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
void SetSelected(const engine::Ref<engine::Animator>& animator, bool selected) {
    if (engine::Animator* a = animator.Get()) a->SetBool("Selected", selected);
}
// The mixer's value of a volume parameter; -1 when it cannot be read.
float MixerVolume(engine::AudioMixerGroup* group, const char* parameter) {
    float dB = -1;
    if (group && group->audioMixer() && group->audioMixer()->GetFloat(parameter, dB)) return dB;
    // Any value other than OnDb would do here: an unreadable volume counts as off, so the next
    // toggle turns it on.
    return -1;
}

}  // namespace

void SettingsManager::Start() {
    // Unset buttons are skipped, so a scene variant may leave out the ones it does not use.
    auto bind = [this](const engine::Ref<engine::Button>& button, void (SettingsManager::*action)()) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener(this, action);
    };
    bind(settingsButton, &SettingsManager::OnSettingsButtonClick);
    bind(continueButton, &SettingsManager::OnContinueButton);
    if (!isMenu) {
        bind(continueButton2, &SettingsManager::OnContinueButton);
        bind(backHomeButton, &SettingsManager::OnBackHomeButton);
        bind(giveUpButton, &SettingsManager::OnGiveUpButton);
    }
    bind(musicToggleButton, &SettingsManager::OnMusicToggle);
    bind(fxTogglerButton, &SettingsManager::OnFxToggle);
    bind(hapticToggleButton, &SettingsManager::OnHapticToggle);
}

void SettingsManager::Feedback() {
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    ScreenActions::PlayHaptic(hapticsSettings);
}

void SettingsManager::OnSettingsButtonClick() {
    ScreenActions::PlayHaptic(hapticsSettings);
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    if (!isMenu) {
        if (engine::Animator* a = eolFrogAnimator.Get()) a->SetTrigger("Sad");
        engine::Time::SetTimeScale(0);
    }
    SetShown(settingsWindow, true);
    StartCoroutine(SetButtons());
}

engine::Routine SettingsManager::SetButtons() {
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    // Real time: the panel stops game time while it is open.
    co_await engine::RealSeconds(0.1);
    engine::Log::Info("HAPTICS IS " + ScreenActions::BoolText(HapticsProvider::haptic));
    SetSelected(hapticToggleAnimator, HapticsProvider::haptic);
    // A key that was never stored reads as 0, so music and effects show as on by default.
    SetSelected(musicToggleAnimator, engine::StoredSettings::GetFloat("MusicVol", 0) == 0);
    SetSelected(fxTogglerAnimator, engine::StoredSettings::GetFloat("FXVol", 0) == 0);
}

void SettingsManager::OnMusicToggle() {
    Feedback();
    AudioManager* audio = AudioManager::Instance.Get();
    // At 0 dB the result is false and the volume drops to -50; at -50, or at any other level such
    // as -10, it goes to 0.
    const bool turnOn = MixerVolume(audio ? audio->musicMixerGroup : nullptr, "MusicVol") != OnDb;
    if (audio) audio->SetMusicVolume(turnOn ? OnDb : OffDb);
    SetSelected(musicToggleAnimator, turnOn);
}

void SettingsManager::OnFxToggle() {
    Feedback();
    AudioManager* audio = AudioManager::Instance.Get();
    const bool turnOn = MixerVolume(audio ? audio->fxMixerGroup : nullptr, "FXVol") != OnDb;
    if (audio) audio->SetFXVolume(turnOn ? OnDb : OffDb);
    SetSelected(fxTogglerAnimator, turnOn);
}

void SettingsManager::OnHapticToggle() {
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    ScreenActions::PlayHaptic(hapticsSettings);
    engine::Log::Info("HAPTIC " + ScreenActions::BoolText(HapticsProvider::haptic));
    // The two log lines around the swap show the flag before and after it.
    HapticsProvider::SwapHaptic();
    engine::Log::Info("HAPTIC AFTER" + ScreenActions::BoolText(HapticsProvider::haptic));
    // This flips the animator's own bool instead of copying the haptic flag, so it relies on
    // SetButtons having brought the two into line when the panel opened.
    if (engine::Animator* a = hapticToggleAnimator.Get()) a->SetBool("Selected", !a->GetBool("Selected"));
}

void SettingsManager::OnContinueButton() {
    Feedback();
    SetShown(settingsWindow, false);
    // Closes the confirmation too, so the panel does not reopen with it still showing.
    if (!isMenu) SetShown(areYouSureWindow, false);
    // Runs in the menu as well, where opening the panel did not change the scale.
    engine::Time::SetTimeScale(1);
}

void SettingsManager::OnGiveUpButton() {
    Feedback();
    // Only asks for confirmation; game time stays stopped, and leaving is up to OnBackHomeButton.
    SetShown(areYouSureWindow, true);
}

void SettingsManager::OnBackHomeButton() {
    Feedback();
    // The time scale is global and not tied to the panel, so it is restored before the load;
    // otherwise the home scene could start frozen.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(HomeSceneIndex);
}
