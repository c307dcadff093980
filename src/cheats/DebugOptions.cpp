/*
 * Links the restart button to a scene load at start; with no button it reports that and links
 * nothing.
 */
#include "src/cheats/DebugOptions.h"

#include "engine/core/Scene.h"
#include "src/foundation/DebugsController.h"

void DebugOptions::Start() {
    if (!restartButton) {
        Brio::DebugsController::MissingReference("restartButton");
        return;
    }
    restartButton->onClick.AddListener(this, [] { engine::SceneManager::LoadScene(1, engine::LoadSceneMode::Single); });
}
