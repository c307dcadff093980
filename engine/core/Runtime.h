#pragma once
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class RoutineScheduler;
class InvokeScheduler;
class AsyncScheduler;

// The live entries of a list that marks freed ones with an empty entry (a tombstone), so freeing
// one costs no shift of the rest; the list is squeezed now and then. Iterates in list order.
template <class T>
class LiveEntries {
public:
    using List = std::vector<T>;
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        iterator() = default;
        iterator(typename List::const_iterator at, typename List::const_iterator end) : at(at), end(end) { Skip(); }
        const T& operator*() const { return *at; }
        iterator& operator++() {
            ++at;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& o) const { return at == o.at; }

    private:
        void Skip() {
            while (at != end && !*at) ++at;
        }
        typename List::const_iterator at, end;
    };
    LiveEntries(const List& list, std::size_t holes) : list(list), holes(holes) {}
    iterator begin() const { return {list.begin(), list.end()}; }
    iterator end() const { return {list.end(), list.end()}; }
    std::size_t size() const { return list.size() - holes; }
    bool empty() const { return size() == 0; }

private:
    const List& list;
    std::size_t holes;
};

// An engine module that joins the frame at fixed points (input, physics, platform tweens).
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void OnFrameInput() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTweens() {}
    virtual void OnEndOfFrame() {}
};

struct TimeState {
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    double realtime = 0;  // real seconds since start
    double fixedTime = 0;
    float deltaTime = 0;  // scaled
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedAccumulator = 0;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;
};

struct AppSettings {
    int targetFrameRate = -1;
    int sleepTimeout = -2;  // -1 never sleep, -2 system setting
    int vSyncCount = 0;     // 0 off (frames paced by targetFrameRate); n waits for n vertical blanks
    bool isDebugBuild = true;
    bool quitRequested = false;
};

// The engine's whole state: objects, scenes, time and schedulers. One is current at a time;
// the program makes one at start and every test makes a fresh one.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Inline: nearly every engine call reads it, many times a frame.
    static Runtime& Current() {
        if (!current) [[unlikely]]
            NoRuntime();
        return *current;
    }
    static bool Exists() { return current != nullptr; }

    TimeState time;
    AppSettings app;
    RoutineScheduler& routines() { return *routineScheduler; }
    InvokeScheduler& invokes() { return *invokeScheduler; }
    AsyncScheduler& async() { return *asyncScheduler; }

    // Services are created on first use and join the frame in creation order. Code reaches them
    // every frame, so each type remembers its service of the runtime it last served (a service
    // lives as long as its runtime; the runtime's number tells a new one at the same address apart).
    template <class T>
    T& Service() {
        ServiceSlot<T>& slot = LastServed<T>();
        if (slot.runtime == instanceId) return *slot.service;
        auto key = std::type_index(typeid(T));
        auto it = serviceIndex.find(key);
        T* found = nullptr;
        if (it != serviceIndex.end()) {
            found = static_cast<T*>(services[it->second].get());
        } else {
            auto s = std::make_unique<T>();
            found = s.get();
            serviceIndex[key] = services.size();
            services.push_back(std::move(s));
        }
        slot = {instanceId, found};
        return *found;
    }
    template <class T>
    T* FindService() {
        ServiceSlot<T>& slot = LastServed<T>();
        if (slot.runtime == instanceId) return slot.service;
        auto it = serviceIndex.find(std::type_index(typeid(T)));
        if (it == serviceIndex.end()) return nullptr;
        slot = {instanceId, static_cast<T*>(services[it->second].get())};
        return slot.service;
    }

    // Object model (called by GameObject, Destroy and the loop).
    GameObject* CreateObject(const std::string& name);
    void RegisterComponent(Component* c, int order);
    void WakeComponent(Component* c);
    void ActivationChanged(GameObject& go, bool nowActive);
    void EnabledChanged(Component& c, bool nowEnabled);
    void DestroyObject(GameObject* go, bool immediate, float delay = 0);
    void DestroyComponent(Component* c, bool immediate, float delay = 0);
    void DontDestroyOnLoad(GameObject* go);

    // Wakes of objects created inside a scope are held back until the scope ends, so builders can
    // set fields first; the held wakes then run in execution order, then creation order.
    void BeginWakeScope();
    void EndWakeScope();

    // Grows with every object and component created: two readings tell whether anything was made.
    unsigned long long CreatedCount() const { return nextSeq; }

    // Components and objects in creation order, up to the end of the frame they die in.
    LiveEntries<Component*> ComponentsInCreationOrder() const { return {creationOrder, componentHoles}; }
    LiveEntries<std::unique_ptr<GameObject>> Objects() const { return {objects, objectHoles}; }

    // Guards one callback: an exception is logged with the object's name and ends only that call.
    static void Guard(const Component* c, const char* what, const std::function<void()>& fn);

    // The frame phases, driven by Loop::Frame.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunEndOfFrame();
    void ForEachService(void (EngineService::*fn)());
    void RaiseApplicationPause(bool paused);
    void RaiseApplicationFocus(bool focused);
    void RaiseApplicationQuit();

    // Scenes.
    struct SceneEntry {
        std::string name;
        int buildIndex;
        SceneManager::Builder builder;
    };
    std::vector<SceneEntry> sceneRegistry;
    std::vector<std::unique_ptr<SceneData>> scenes;
    SceneData* activeScene = nullptr;
    SceneData* buildingScene = nullptr;
    SceneData* keepScene = nullptr;       // objects kept across loads
    SceneData* prototypeScene = nullptr;  // template prototypes, never loaded
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        AsyncOperationPtr op;
        bool unload = false;
    };
    std::vector<PendingLoad> pendingLoads;
    Event<Scene, LoadSceneMode> sceneLoadedEvent;
    Event<Scene> sceneUnloadedEvent;
    SceneData* NewScene(const std::string& name, int buildIndex, bool hidden);
    SceneData* PerformLoad(const std::string& name, LoadSceneMode mode);
    void PerformUnload(SceneData* scene);

private:
    [[noreturn]] static void NoRuntime();
    static inline Runtime* current = nullptr;

    template <class T>
    struct ServiceSlot {
        unsigned long long runtime = 0;
        T* service = nullptr;
    };
    template <class T>
    static ServiceSlot<T>& LastServed() {
        static thread_local ServiceSlot<T> slot;
        return slot;
    }
    unsigned long long instanceId;

    // The components of one phase whose class overrides its method and that are enabled, in
    // execution order, then creation order. Leaving leaves a hole (so a pass running over the list
    // stays valid); holes are squeezed out between passes.
    struct PhaseList {
        struct Entry {
            int order;
            unsigned long long seq;
            Component* component;  // nullptr: a hole
        };
        std::vector<Entry> items;
        std::size_t holes = 0;
        std::vector<std::size_t*> cursors;  // the passes now running over the list
        void Insert(Component* c);
        void Remove(Component* c);
        void Compact();
    };
    template <class Fn>
    void ForEachInPhaseOrder(Fn&& fn);
    template <void (Component::*Method)()>
    void RunPhase(PhaseList& list, const char* what);
    void Joined(Component* c);
    friend class Component;
    void RestingChanged(Component* c, unsigned char before);
    void Left(Component* c);
    void QueueStart(Component* c);
    void SwitchOff(Component& c);
    void MarkDead(GameObject& go);
    void DisableAndDestroy(GameObject& go);
    std::vector<Component*> BorrowList();
    void GiveBack(std::vector<Component*>&& list);
    void DestroyComponentNow(Component& c);
    void CollectComponents(GameObject& go, std::vector<Component*>& out);
    void FreeDead();

    std::unique_ptr<RoutineScheduler> routineScheduler;
    std::unique_ptr<InvokeScheduler> invokeScheduler;
    std::unique_ptr<AsyncScheduler> asyncScheduler;
    std::vector<std::unique_ptr<EngineService>> services;
    std::map<std::type_index, std::size_t> serviceIndex;

    // Both in creation order; a freed entry is left empty until the list is squeezed.
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> creationOrder;
    std::size_t objectHoles = 0;
    std::size_t componentHoles = 0;
    PhaseList updateList, fixedUpdateList, lateUpdateList;
    // Enabled components that have not started; a pass of starts takes them in phase order.
    std::vector<Component*> toStart;
    std::vector<Component*>* startBatch = nullptr;
    std::size_t startCursor = 0;
    unsigned long long startBatchSeq = 0;
    // What died since the last free, so freeing walks only that.
    std::vector<Component*> deadComponents, spareDeadComponents;
    std::vector<GameObject*> deadObjects, spareDeadObjects;
    std::vector<std::unique_ptr<GameObject>> freeing;
    unsigned long long nextSeq = 1;
    std::vector<std::vector<Component*>> spareLists;
    int wakeScopeDepth = 0;
    std::vector<Component*> heldWakes;
    struct DelayedDestroy {
        Ref<Object> target;
        GameObject* object;
        Component* component;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys, spareDelayedDestroys;
    std::vector<GameObject*> pendingObjects, sparePendingObjects;
    std::vector<Component*> pendingComponents, sparePendingComponents;
    bool needsFree = false;
    Runtime* previous = nullptr;
};

// Free functions of the object model.
void Destroy(GameObject* go, float delay = 0);
void Destroy(Component* c, float delay = 0);
void DestroyImmediate(GameObject* go);
void DestroyImmediate(Component* c);
void DontDestroyOnLoad(GameObject* go);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : Runtime::Current().ComponentsInCreationOrder()) {
        if (c->Engine().destroyed || c->Engine().pendingDestroy) continue;
        if (c->gameObject().scene() && c->gameObject().scene() == Runtime::Current().prototypeScene) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : Runtime::Current().ComponentsInCreationOrder()) {
        if (c->Engine().destroyed || c->Engine().pendingDestroy) continue;
        if (c->gameObject().scene() && c->gameObject().scene() == Runtime::Current().prototypeScene) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

// RAII form of Runtime::BeginWakeScope / EndWakeScope.
class WakeScope {
public:
    WakeScope() { Runtime::Current().BeginWakeScope(); }
    ~WakeScope() { Runtime::Current().EndWakeScope(); }
    WakeScope(const WakeScope&) = delete;
    WakeScope& operator=(const WakeScope&) = delete;
};

}  // namespace engine
