/*
 * Loads the named scene in Single mode, replacing the open ones, when the component starts.
 */
#include "src/foundation/AutoLoadScene.h"

#include "engine/core/Scene.h"

namespace Brio::SceneManagement {

void AutoLoadScene::Start() { engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single); }

}  // namespace Brio::SceneManagement
