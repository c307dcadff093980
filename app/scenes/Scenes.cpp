/*
 * Sets up what the scenes need and registers their builders with the scene manager. Settings
 * types, the level data resolver and the templates come first, because the builders fetch
 * templates by name when they run. The builders are wrapped so that a failure is both shown to the
 * player and passed on to the engine.
 */
#include "app/scenes/Scenes.h"

#include <exception>

#include "app/scenes/GameScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/ScreenBuilder.h"
#include "app/scenes/StartScene.h"
#include "app/templates/CheatTemplates.h"
#include "app/templates/HazardTemplates.h"
#include "app/templates/PlayerTemplates.h"
#include "app/templates/PlayfieldTemplates.h"
#include "app/templates/PowerupTemplates.h"
#include "app/templates/RackTemplates.h"
#include "app/templates/ScreenTemplates.h"
#include "engine/core/Scene.h"
#include "src/economy/EconomyAssets.h"
#include "src/gameflow/LevelDataAssets.h"

namespace {

// A scene whose content is bad shows the error to the player, then fails its build, so the engine
// records it and the program ends with an error.
template <class Build>
void BuildOrShowError(const char* title, Build build) {
    // Only exceptions derived from std::exception bring up the error screen; anything else passes
    // straight through.
    try {
        build();
    } catch (const std::exception& e) {
        ShowSceneError(title, e.what());
        // Rethrows the same exception; swallowing it here would make a failed build look like a
        // finished one.
        throw;
    }
}

}  // namespace

void RegisterScenes() {
    Brio::Economy::EconomyAssets::RegisterSettingsTypes();
    Brio::GameLevels::LevelDataAssets::InstallResolver();
    RegisterPlayfieldTemplates();
    RegisterPlayerTemplates();
    RegisterHazardTemplates();
    RegisterRackTemplates();
    RegisterScreenTemplates();
    RegisterPowerupTemplates();
    RegisterCheatTemplates();
    // The lambda delays the build until the scene is loaded; nothing is built during registration.
    engine::SceneManager::RegisterScene(SceneNames::Start, 0,
                                        [] { BuildOrShowError("The game cannot be started", BuildStart); });
    engine::SceneManager::RegisterScene(SceneNames::Game, 1,
                                        [] { BuildOrShowError("The level cannot be loaded", BuildGame); });
    engine::SceneManager::RegisterScene(SceneNames::Home, 2,
                                        [] { BuildOrShowError("The menu cannot be loaded", BuildHome); });
}
