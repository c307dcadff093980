#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded (or once loaded) scene. Owned by the scene manager for the whole run.
struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool hidden = false;  // keep-across-loads and prototype scenes
    // Why its builder failed (what it threw); empty when it was built.
    std::string buildError;
    std::vector<GameObject*> GetRootGameObjects() const;
};

// A value handle to a scene; an invalid one refers to none.
class Scene {
public:
    Scene() = default;
    explicit Scene(SceneData* d) : data(d) {}
    bool IsValid() const { return data != nullptr; }
    bool isLoaded() const { return data && data->isLoaded; }
    std::string name() const { return data ? data->name : std::string(); }
    int buildIndex() const { return data ? data->buildIndex : -1; }
    int handle() const { return data ? data->handle : 0; }
    std::vector<GameObject*> GetRootGameObjects() const;
    SceneData* Data() const { return data; }
    bool operator==(const Scene& o) const { return data == o.data; }

private:
    SceneData* data = nullptr;
};

// Progress of an asynchronous load or unload; done on a later frame than the request.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool failed = false;
    Event<> completed;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Registers a scene builder under a name and a build index.
    static void RegisterScene(const std::string& name, int buildIndex, Builder builder);
    static bool HasScene(const std::string& name);
    static void ClearRegistry();

    // Single loads happen at the end of the frame; additive ones too, with the operation done then.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    // Builds a scene at once (program start and tests).
    static Scene LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    // The first scene of this run whose builder threw (the scene stays loaded with what the
    // builder made before, and the loop runs on), or null. The program fails on it.
    static const SceneData* FailedBuild();

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static int sceneCount();
    static Scene GetSceneAt(int index);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
};

}  // namespace engine
