#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/routine/Async.h"
#include "src/foundation/PersistentSingleton.h"
#include "src/foundation/SceneData.h"

namespace Brio::SceneManagement {

// Loads scenes for the app, remembers the current and the previous one and announces each change.
class SceneAppManager : public PersistentSingleton<SceneAppManager> {
public:
    SceneData* CurrentScene = nullptr;
    SceneData* LastScene = nullptr;
    engine::Event<SceneData*> OnNewSceneLoaded;

    // Replaces all loaded scenes (performed by the engine at the end of the frame); announced at once.
    void LoadSingle(SceneData* sceneData);
    // Loads on top of the loaded scenes; returns at once, finishes over the next frames.
    void LoadAdditive(SceneData* sceneData);
    engine::Async<> LoadAdditiveSceneAsync(std::string sceneName);
    // Unloads LastScene unless it is the scene just loaded.
    void UnloadScenes(const std::string& sceneName);

private:
    static engine::Async<> RunAdditive(engine::Ref<SceneAppManager> self, SceneData* sceneData);
};

}  // namespace Brio::SceneManagement
