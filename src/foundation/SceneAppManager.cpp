#include "src/foundation/SceneAppManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Brio::SceneManagement {

void SceneAppManager::LoadSingle(SceneData* sceneData) {
    if (!sceneData) {
        engine::Log::Error("SceneAppManager.LoadSingle: no scene data given");
        return;
    }
    LastScene = CurrentScene;
    engine::SceneManager::LoadScene(sceneData->Name, engine::LoadSceneMode::Single);
    CurrentScene = sceneData;
    OnNewSceneLoaded.Raise(sceneData);
}

void SceneAppManager::LoadAdditive(SceneData* sceneData) {
    if (!sceneData) {
        engine::Log::Error("SceneAppManager.LoadAdditive: no scene data given");
        return;
    }
    RunAdditive(engine::Ref<SceneAppManager>(this), sceneData);  // nobody awaits it; errors are logged
}

engine::Async<> SceneAppManager::RunAdditive(engine::Ref<SceneAppManager> self, SceneData* sceneData) {
    self->LastScene = self->CurrentScene;
    co_await self->LoadAdditiveSceneAsync(sceneData->name);
    if (!self) co_return;  // the manager went away during the load
    self->CurrentScene = sceneData;
    self->OnNewSceneLoaded.Raise(sceneData);
}

engine::Async<> SceneAppManager::LoadAdditiveSceneAsync(std::string sceneName) {
    engine::Ref<SceneAppManager> self(this);
    engine::AsyncOperationPtr op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!op) throw std::runtime_error("Scene '" + sceneName + "' could not be loaded additively");
    while (!op->isDone) co_await engine::Yield();
    engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    if (scene.IsValid() && self) {
        engine::SceneManager::SetActiveScene(scene);
        self->UnloadScenes(sceneName);
    }
}

void SceneAppManager::UnloadScenes(const std::string& sceneName) {
    if (!LastScene || LastScene->Name == sceneName) return;
    if (!engine::SceneManager::GetSceneByName(LastScene->Name).isLoaded()) return;
    engine::SceneManager::UnloadSceneAsync(LastScene->Name);
}

}  // namespace Brio::SceneManagement
