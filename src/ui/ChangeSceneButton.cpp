/*
 * Hooks a click handler to the button and hands the target scene to the scene manager. The button
 * is resolved in Awake, before Start attaches the listener.
 */
#include "src/ui/ChangeSceneButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "src/foundation/AudioManager.h"
#include "src/foundation/SceneAppManager.h"
#include "src/ui/HapticsSettings.h"

namespace Brio::SceneManagement {

void ChangeSceneButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void ChangeSceneButton::Start() {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener(this, &ChangeSceneButton::TryLoadScene);
    else
        engine::Log::Error("ChangeSceneButton on '" + gameObject().name() + "' has no button");
}

void ChangeSceneButton::TryLoadScene() {
    // Feedback comes before the manager check, so a click is still acknowledged when no load
    // follows.
    if (haptic) haptic->PlayHaptic();
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    // Looked up at each click, so the manager need not exist when the button starts.
    SceneAppManager* scenes = SceneAppManager::Instance.Get();
    if (!scenes) {
        engine::Log::Error("ChangeSceneButton on '" + gameObject().name() + "' found no SceneAppManager");
        return;
    }
    scenes->LoadSingle(TargetSceneData);
}

}  // namespace Brio::SceneManagement
