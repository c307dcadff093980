/*
 * Keeps a tab's selected look in step with the scene manager. A click reports the selection and
 * then asks for the load, while scene changes announced by the manager report it again by
 * comparing targets.
 */
#include "src/ui/ChangeSceneButtonAdditive.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "src/foundation/SceneAppManager.h"

namespace Brio::SceneManagement {

void ChangeSceneButtonAdditive::Start() {
    SceneAppManager* scenes = SceneAppManager::Instance.Get();
    if (scenes) sceneSubscription = scenes->OnNewSceneLoaded.Subscribe(this, &ChangeSceneButtonAdditive::SceneChanged);
    button = GetComponent<engine::Button>();
    if (engine::Button* b = button.Get())
        b->onClick.AddListener(this, [this] { SetSelection(true); });
    else
        engine::Log::Error("ChangeSceneButtonAdditive on '" + gameObject().name() + "' has no button");
    // A scene loaded before this subscription raised no event here, so the starting look is taken
    // from the last scene.
    if (scenes) onSelect.Raise(this, scenes->LastScene == TargetSceneData);
}

// The manager outlives every scene; without this a later load would call a destroyed button.
void ChangeSceneButtonAdditive::OnDestroy() {
    if (SceneAppManager* scenes = SceneAppManager::Instance.Get())
        scenes->OnNewSceneLoaded.Unsubscribe(sceneSubscription);
}

void ChangeSceneButtonAdditive::SceneChanged(SceneData* newSceneData) {
    // Raised for a mismatch too: when another tab's scene loads, this one reports false and so
    // drops its selected look.
    onSelect.Raise(this, TargetSceneData == newSceneData);
}

void ChangeSceneButtonAdditive::SetSelection(bool state) {
    onSelect.Raise(this, state);
    // Deselecting only reports the new state; it unloads nothing.
    if (state) LoadScene();
}

void ChangeSceneButtonAdditive::LoadScene() {
    if (SceneAppManager* scenes = SceneAppManager::Instance.Get())
        scenes->LoadAdditive(TargetSceneData);
    else
        engine::Log::Error("ChangeSceneButtonAdditive on '" + gameObject().name() + "' found no SceneAppManager");
}

}  // namespace Brio::SceneManagement
