/*
 * Builds and tears down scenes and answers queries about them, with all state held by the current
 * Runtime. A request checks its target, queues a name in pendingLoads and returns an
 * AsyncOperation; LoadSceneNow skips the queue and calls PerformLoad directly. PerformLoad runs
 * the registered builder while buildingScene points at the new SceneData. Unloading clears
 * isLoaded but keeps the record, so existing Scene handles stay readable, and the lookups below
 * skip records that are unloaded or hidden.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// Scans the objects of the whole runtime, so the cost grows with all of them, not with this
// scene's share.
std::vector<GameObject*> SceneData::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : Runtime::Current().Objects())
        if (o->IsAlive() && o->scene() == this && !o->transform().parent()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return data ? data->GetRootGameObjects() : std::vector<GameObject*>{};
}

SceneData* Runtime::NewScene(const std::string& name, int buildIndex, bool hidden) {
    auto s = std::make_unique<SceneData>();
    static int nextHandle = 0;
    // The first handle is 1, because Scene::handle returns 0 for an invalid scene. The counter is
    // static, so numbering carries on across runtimes.
    s->handle = ++nextHandle;
    s->name = name;
    s->buildIndex = buildIndex;
    s->hidden = hidden;
    // A hidden scene counts as loaded at once; for others PerformLoad sets the flag.
    s->isLoaded = hidden;
    SceneData* raw = s.get();
    // The vector may grow and move its unique_ptrs, but the SceneData stays put, so raw pointers
    // in Scene handles remain valid.
    scenes.push_back(std::move(s));
    return raw;
}

namespace {
const Runtime::SceneEntry* FindEntry(const std::string& name) {
    for (auto& e : Runtime::Current().sceneRegistry)
        if (e.name == name) return &e;
    return nullptr;
}
// Only names are unique in the registry. If two scenes share index 3, the one earlier in the
// registry is found.
const Runtime::SceneEntry* FindEntry(int index) {
    for (auto& e : Runtime::Current().sceneRegistry)
        if (e.buildIndex == index) return &e;
    return nullptr;
}
}  // namespace

void Runtime::PerformUnload(SceneData* scene) {
    // Again while the callbacks spawn new objects into the scene, so none outlives it.
    for (int pass = 0; pass < 16; ++pass) {
        std::vector<GameObject*> roots = scene->GetRootGameObjects();
        if (roots.empty()) break;
        for (GameObject* root : roots) DisableAndDestroy(*root);
    }
    // Cleared before the search below, so the scene can't be chosen as its own successor.
    scene->isLoaded = false;
    if (activeScene == scene) {
        activeScene = nullptr;
        // There is no break, so the newest visible scene wins: with A, B and C loaded and C
        // active, unloading C makes B active. With none left, activeScene stays null.
        for (auto& s : scenes)
            if (s->isLoaded && !s->hidden) activeScene = s.get();
    }
    Guard(nullptr, "a sceneUnloaded handler", [&] { sceneUnloadedEvent.Raise(Scene(scene)); });
}

SceneData* Runtime::PerformLoad(const std::string& name, LoadSceneMode mode) {
    const SceneEntry* entry = FindEntry(name);
    if (!entry) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    SceneEntry e = *entry;  // the builder may register scenes
    if (mode == LoadSceneMode::Single) {
        // Collected first because unloading runs callbacks, and one that calls LoadSceneNow would
        // add to scenes during the loop.
        std::vector<SceneData*> loaded;
        for (auto& s : scenes)
            if (s->isLoaded && !s->hidden) loaded.push_back(s.get());
        for (SceneData* s : loaded) PerformUnload(s);
    }
    SceneData* scene = NewScene(e.name, e.buildIndex, false);
    // Set before the builder runs, so code in the builder can already find this scene by name or
    // index.
    scene->isLoaded = true;
    if (mode == LoadSceneMode::Single || !activeScene) activeScene = scene;
    // Saved and restored so that a builder which loads another scene goes on filling its own
    // afterwards.
    SceneData* before = buildingScene;
    buildingScene = scene;
    BeginWakeScope();
    try {
        e.builder();
    } catch (const std::exception& ex) {
        // An empty buildError means success, so an exception with an empty message needs a text of
        // its own.
        scene->buildError = *ex.what() ? ex.what() : "an exception without a message";
    } catch (...) {
        scene->buildError = "an exception that is not a std::exception";
    }
    if (!scene->buildError.empty()) Log::Error("Exception while building scene '" + e.name + "': " + scene->buildError);
    buildingScene = before;
    EndWakeScope();
    // Raised after a failed build too, and the scene is still returned; buildError tells the two
    // cases apart.
    Guard(nullptr, "a sceneLoaded handler", [&] { sceneLoadedEvent.Raise(Scene(scene), mode); });
    return scene;
}

// Registering a known name replaces its index and builder in place, so the entry keeps its
// position in the registry.
void SceneManager::RegisterScene(const std::string& name, int buildIndex, Builder builder) {
    auto& reg = Runtime::Current().sceneRegistry;
    for (auto& e : reg)
        if (e.name == name) {
            e.buildIndex = buildIndex;
            e.builder = std::move(builder);
            return;
        }
    reg.push_back({name, buildIndex, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) { return FindEntry(name) != nullptr; }
void SceneManager::ClearRegistry() { Runtime::Current().sceneRegistry.clear(); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { LoadSceneAsync(buildIndex, mode); }

// Returns null for an unregistered name, so callers must test the result before using it.
AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!FindEntry(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    Runtime::Current().pendingLoads.push_back({name, mode, op, false});
    return op;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const Runtime::SceneEntry* e = FindEntry(buildIndex);
    if (!e) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been registered");
        return nullptr;
    }
    // The index becomes a name here, so giving the index to another scene later doesn't redirect
    // this request.
    return LoadSceneAsync(e->name, mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene s = GetSceneByName(name);
    if (!s.isLoaded()) {
        Log::Error("Scene '" + name + "' can't be unloaded because it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The final true marks an unload, where loads pass false.
    Runtime::Current().pendingLoads.push_back({name, LoadSceneMode::Additive, op, true});
    return op;
}

Scene SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    return Scene(Runtime::Current().PerformLoad(name, mode));
}

// Searches from the oldest record and ignores isLoaded, so a failed scene is still reported after
// it was unloaded.
const SceneData* SceneManager::FailedBuild() {
    for (auto& s : Runtime::Current().scenes)
        if (!s->buildError.empty()) return s.get();
    return nullptr;
}

Scene SceneManager::GetActiveScene() { return Scene(Runtime::Current().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    // An invalid Scene fails isLoaded first, so Data() is not dereferenced when null.
    if (!scene.isLoaded() || scene.Data()->hidden) {
        Log::Error("SetActiveScene failed: scene '" + scene.name() + "' is not loaded");
        return false;
    }
    Runtime::Current().activeScene = scene.Data();
    return true;
}

// Goes from newest to oldest: if a name was loaded twice additively, the later copy is returned.
// GetSceneByBuildIndex goes the other way.
Scene SceneManager::GetSceneByName(const std::string& name) {
    auto& scenes = Runtime::Current().scenes;
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
        if ((*it)->isLoaded && !(*it)->hidden && (*it)->name == name) return Scene(it->get());
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : Runtime::Current().scenes)
        if (s->isLoaded && !s->hidden && s->buildIndex == buildIndex) return Scene(s.get());
    return Scene();
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : Runtime::Current().scenes)
        if (s->isLoaded && !s->hidden) ++n;
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    // n advances only for visible scenes, since && stops earlier for the rest. With records
    // hidden, A, B, index 1 gives B. A negative or too large index gives an invalid Scene.
    for (auto& s : Runtime::Current().scenes)
        if (s->isLoaded && !s->hidden && n++ == index) return Scene(s.get());
    return Scene();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Runtime::Current().sceneLoadedEvent; }
Event<Scene>& SceneManager::sceneUnloaded() { return Runtime::Current().sceneUnloadedEvent; }

}  // namespace engine
