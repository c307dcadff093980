#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine
namespace Brio::Haptics {
struct HapticsSettings;
}

// The settings and pause panel: in the game it stops game time while open; it switches music,
// effects and haptics, continues, gives up (with a confirmation) or goes home. `isMenu` is the
// menu-scene variant: no pause, no give-up, no home, no second continue.
class SettingsManager : public engine::Component {
public:
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> giveUpButton;
    engine::Ref<engine::Button> backHomeButton;
    engine::Ref<engine::Button> continueButton2;
    engine::Ref<engine::Button> musicToggleButton;
    engine::Ref<engine::Button> fxTogglerButton;
    engine::Ref<engine::Button> hapticToggleButton;
    engine::Ref<engine::GameObject> settingsWindow;
    engine::Ref<engine::GameObject> areYouSureWindow;
    engine::Ref<engine::Animator> eolFrogAnimator;
    engine::Ref<engine::Animator> musicToggleAnimator;
    engine::Ref<engine::Animator> fxTogglerAnimator;
    engine::Ref<engine::Animator> hapticToggleAnimator;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;
    bool isMenu = false;

    // The home scene's build index.
    static constexpr int HomeSceneIndex = 2;

    void OnSettingsButtonClick();
    engine::Routine SetButtons();
    void OnMusicToggle();
    void OnFxToggle();
    void OnHapticToggle();
    void OnContinueButton();
    void OnGiveUpButton();
    void OnBackHomeButton();

protected:
    void Start() override;

private:
    void Feedback();
};
