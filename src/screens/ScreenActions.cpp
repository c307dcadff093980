/*
 * Small helpers that let screens work when a setting, provider or manager is absent: each checks
 * its pointers before use.
 */
#include "src/screens/ScreenActions.h"

#include "engine/core/Log.h"
#include "src/foundation/SceneAppManager.h"
#include "src/foundation/SceneData.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/ui/HapticsSettings.h"

namespace ScreenActions {

void PlayHaptic(const Brio::Haptics::HapticsSettings* settings) {
    if (settings) settings->PlayHaptic();
}

// The provider keeps ownership; callers get a plain pointer and must test it for null.
Brio::GameModes::LevelsSystem* Levels() {
    auto* provider = Brio::GameModes::GameModeProvider::Instance.Get();
    return provider ? provider->CurrentLevelsSystem.get() : nullptr;
}

bool LoadSingle(Brio::SceneManagement::SceneData* scene) {
    auto* scenes = Brio::SceneManagement::SceneAppManager::Instance.Get();
    if (!scene || !scenes) {
        engine::Log::Error(scene ? "No SceneAppManager: the scene is not loaded." : "A screen has no scene to load.");
        return false;
    }
    // True means only that the load was requested, which callers use to block further clicks.
    scenes->LoadSingle(scene);
    return true;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace ScreenActions
