#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/routine/Async.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/Routine.h"
#include "engine/store/PendingSaves.h"

namespace engine {
namespace {
Runtime* current = nullptr;
int phaseDepth = 0;  // passes over the components now running, outermost first

bool PhaseLess(const Component* a, const Component* b) {
    if (a->Engine().executionOrder != b->Engine().executionOrder)
        return a->Engine().executionOrder < b->Engine().executionOrder;
    return a->Engine().seq < b->Engine().seq;
}
}  // namespace

Runtime::Runtime()
    : routineScheduler(std::make_unique<RoutineScheduler>()),
      invokeScheduler(std::make_unique<InvokeScheduler>()),
      asyncScheduler(std::make_unique<AsyncScheduler>()) {
    previous = current;
    current = this;
    keepScene = NewScene("DontDestroyOnLoad", -1, true);
    prototypeScene = NewScene("Prototypes", -1, true);
}

Runtime::~Runtime() {
    // Tear down in dependency order: pending async work and routines first, then objects.
    asyncScheduler->DestroyAll();
    routineScheduler->Clear();
    invokeScheduler->Clear();
    for (auto& o : objects) o->LifeHandle()->alive = false;
    for (auto& o : objects)
        for (auto& c : o->components) {
            c->LifeHandle()->alive = false;
            c->engineState.destroyed = true;
        }
    // Objects go first so a component's destructor may still reach its service.
    objects.clear();
    services.clear();
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("No engine runtime exists");
    return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Guard(const Component* c, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        std::string who = c ? c->TypeName() + " on '" + c->gameObject().name() + "'" : std::string("engine");
        Log::Error(std::string("Exception in ") + what + " of " + who + ": " + e.what());
    } catch (...) {
        std::string who = c ? c->TypeName() + " on '" + c->gameObject().name() + "'" : std::string("engine");
        Log::Error(std::string("Unknown exception in ") + what + " of " + who);
    }
}

// ---- objects -------------------------------------------------------------------------------

GameObject* Runtime::CreateObject(const std::string& name) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->objectName = name;
    go->seq = nextSeq++;
    go->sceneData = buildingScene ? buildingScene : activeScene;
    if (!go->sceneData) {
        // Objects made before any scene is loaded go to an untitled scene that becomes active.
        activeScene = NewScene("Untitled", -1, false);
        activeScene->isLoaded = true;
        go->sceneData = activeScene;
    }
    GameObject* raw = go.get();
    objects.push_back(std::move(go));
    return raw;
}

void Runtime::RegisterComponent(Component* c, int order) {
    c->engineState.executionOrder = order;
    c->engineState.seq = nextSeq++;
    creationOrder.push_back(c);
    phaseOrder.insert(std::upper_bound(phaseOrder.begin(), phaseOrder.end(), c, PhaseLess), c);
    if (wakeScopeDepth > 0)
        heldWakes.push_back(c);
    else
        WakeComponent(c);
}

void Runtime::WakeComponent(Component* c) {
    auto& st = c->engineState;
    if (st.destroyed || st.pendingDestroy || !c->gameObject().activeInHierarchy()) return;
    if (!st.awoken) {
        st.awoken = true;
        Guard(c, "Awake", [c] { c->Awake(); });
    }
    if (st.destroyed || st.pendingDestroy) return;
    if (c->enabledFlag && !st.enabledCalled && c->gameObject().activeInHierarchy()) {
        st.enabledCalled = true;
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void Runtime::BeginWakeScope() { ++wakeScopeDepth; }

void Runtime::EndWakeScope() {
    if (--wakeScopeDepth > 0) return;
    auto held = std::move(heldWakes);
    heldWakes.clear();
    std::stable_sort(held.begin(), held.end(), PhaseLess);
    for (Component* c : held) WakeComponent(c);
}

void Runtime::CollectComponents(GameObject& go, std::vector<Component*>& out) {
    for (auto& c : go.components) out.push_back(c.get());
    for (Transform* t : go.transform().Children()) CollectComponents(t->gameObject(), out);
}

void Runtime::ActivationChanged(GameObject& go, bool nowActive) {
    std::vector<Component*> list;
    CollectComponents(go, list);
    if (nowActive) {
        if (wakeScopeDepth > 0) {
            heldWakes.insert(heldWakes.end(), list.begin(), list.end());
            return;
        }
        std::stable_sort(list.begin(), list.end(), PhaseLess);
        for (Component* c : list) WakeComponent(c);
    } else {
        for (Component* c : list) {
            auto& st = c->engineState;
            if (st.enabledCalled && !c->gameObject().activeInHierarchy()) {
                st.enabledCalled = false;
                routineScheduler->StopAll(c);
                Guard(c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
}

void Runtime::EnabledChanged(Component& c, bool nowEnabled) {
    if (nowEnabled) {
        if (wakeScopeDepth > 0) {
            heldWakes.push_back(&c);
            return;
        }
        WakeComponent(&c);
    } else if (c.engineState.enabledCalled) {
        c.engineState.enabledCalled = false;
        routineScheduler->StopAll(&c);
        Guard(&c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

void Runtime::DestroyComponentNow(Component& c) {
    auto& st = c.engineState;
    if (st.destroyed) return;
    if (st.enabledCalled) {
        st.enabledCalled = false;
        routineScheduler->StopAll(&c);
        Guard(&c, "OnDisable", [&c] { c.OnDisable(); });
    }
    routineScheduler->StopAll(&c);
    st.destroyed = true;
    c.LifeHandle()->alive = false;
    if (st.awoken) Guard(&c, "OnDestroy", [&c] { c.OnDestroy(); });
    needsFree = true;
}

void Runtime::DisableAndDestroy(GameObject& go) {
    if (!go.IsAlive()) return;
    std::vector<Component*> list;
    CollectComponents(go, list);
    // Disable the whole tree first, then destroy it, so OnDestroy never sees a live sibling disabled later.
    for (Component* c : list) {
        auto& st = c->engineState;
        if (st.enabledCalled) {
            st.enabledCalled = false;
            routineScheduler->StopAll(c);
            Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        for (Transform* t : g->transform().Children()) stack.push_back(&t->gameObject());
    }
    for (GameObject* g : tree) g->LifeHandle()->alive = false;
    // Collected again: an OnDisable may have added components or children to the dying tree.
    list.clear();
    CollectComponents(go, list);
    for (Component* c : list) DestroyComponentNow(*c);
    if (Transform* p = go.transform().parent()) p->RemoveChild(&go.transform());
    go.transform().parentPtr = nullptr;
    needsFree = true;
}

void Runtime::DestroyObject(GameObject* go, bool immediate, float delay) {
    if (!go || !go->IsAlive()) return;
    if (immediate) {
        DisableAndDestroy(*go);
        return;
    }
    if (delay > 0) {
        delayedDestroys.push_back({Ref<Object>(go), go, nullptr, time.time + delay});
        return;
    }
    if (go->pendingDestroy) return;
    go->pendingDestroy = true;
    std::vector<Component*> list;
    CollectComponents(*go, list);
    for (Component* c : list) c->engineState.pendingDestroy = true;
    pendingObjects.push_back(go);
}

void Runtime::DestroyComponent(Component* c, bool immediate, float delay) {
    if (!c || c->engineState.destroyed) return;
    if (immediate) {
        DestroyComponentNow(*c);
        return;
    }
    if (delay > 0) {
        delayedDestroys.push_back({Ref<Object>(c), nullptr, c, time.time + delay});
        return;
    }
    if (c->engineState.pendingDestroy) return;
    c->engineState.pendingDestroy = true;
    pendingComponents.push_back(c);
}

void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    if (go->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    go->sceneData = keepScene;
    go->ParentChanged(go->activeInHierarchy());
}

// ---- frame phases ------------------------------------------------------------------------------

template <class Fn>
void Runtime::ForEachInPhaseOrder(Fn&& fn) {
    // A snapshot, so components created during the phase join from the next one. A pass raised
    // from inside another (a pause raised by a callback) takes its own, so the outer one stays valid.
    std::vector<Component*> nested;
    std::vector<Component*>& snapshot = phaseDepth > 0 ? nested : phaseSnapshot;
    snapshot.assign(phaseOrder.begin(), phaseOrder.end());
    ++phaseDepth;
    for (Component* c : snapshot) {
        auto& st = c->engineState;
        if (st.destroyed || st.pendingDestroy || !st.enabledCalled) continue;
        fn(c);
    }
    --phaseDepth;
}

void Runtime::RunStarts() {
    // Components created by a Start also start this frame, before any Update.
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        ForEachInPhaseOrder([&](Component* c) {
            if (c->engineState.started) return;
            c->engineState.started = true;
            any = true;
            Guard(c, "Start", [c] { c->Start(); });
        });
        if (!any) break;
    }
}

void Runtime::RunFixedUpdates() {
    ForEachInPhaseOrder([](Component* c) {
        if (c->engineState.started) Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    });
}

void Runtime::RunUpdates() {
    ForEachInPhaseOrder([](Component* c) {
        if (c->engineState.started) Guard(c, "Update", [c] { c->Update(); });
    });
}

void Runtime::RunLateUpdates() {
    ForEachInPhaseOrder([](Component* c) {
        if (c->engineState.started) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    });
}

void Runtime::ForEachService(void (EngineService::*fn)()) {
    for (std::size_t i = 0; i < services.size(); ++i) {
        EngineService* s = services[i].get();
        try {
            (s->*fn)();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in engine service: ") + e.what());
        }
    }
}

void Runtime::RaiseApplicationPause(bool paused) {
    ForEachInPhaseOrder([paused](Component* c) {
        Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    });
    // The components have saved; what failed before is tried again with them.
    if (paused) PendingSaves::RetryAll();
}

void Runtime::RaiseApplicationFocus(bool focused) {
    ForEachInPhaseOrder([focused](Component* c) {
        Guard(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
    });
}

void Runtime::RaiseApplicationQuit() {
    app.quitRequested = true;
    ForEachInPhaseOrder([](Component* c) { Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
    PendingSaves::RetryAll();
}

void Runtime::RunEndOfFrame() {
    ForEachService(&EngineService::OnEndOfFrame);
    // Delayed destruction that is due.
    if (!delayedDestroys.empty()) {
        auto due = std::move(delayedDestroys);
        delayedDestroys.clear();
        for (auto& d : due) {
            if (!d.target) continue;
            if (d.due <= time.time) {
                if (d.object)
                    DestroyObject(d.object, false);
                else
                    DestroyComponent(d.component, false);
            } else {
                delayedDestroys.push_back(d);
            }
        }
    }
    // Pending destruction, including what the destroy callbacks themselves ask for.
    for (int guard = 0; guard < 16 && (!pendingObjects.empty() || !pendingComponents.empty()); ++guard) {
        auto objs = std::move(pendingObjects);
        pendingObjects.clear();
        auto comps = std::move(pendingComponents);
        pendingComponents.clear();
        for (GameObject* g : objs)
            if (g->IsAlive()) DisableAndDestroy(*g);
        for (Component* c : comps)
            if (!c->engineState.destroyed) DestroyComponentNow(*c);
    }
    // Scene loads and unloads, in request order.
    if (!pendingLoads.empty()) {
        auto loads = std::move(pendingLoads);
        pendingLoads.clear();
        for (auto& l : loads) {
            if (l.unload) {
                SceneData* s = SceneManager::GetSceneByName(l.name).Data();
                if (s && s->isLoaded) PerformUnload(s);
            } else {
                SceneData* s = PerformLoad(l.name, l.mode);
                if (!s && l.op) l.op->failed = true;
            }
            if (l.op) {
                l.op->progress = 1;
                l.op->isDone = true;
                Guard(nullptr, "a scene operation's completed handler", [&] { l.op->completed.Raise(); });
            }
        }
    }
    FreeDead();
}

void Runtime::FreeDead() {
    if (!needsFree) return;
    needsFree = false;
    // Requests made after this frame's destruction pass (by a scene unload's callbacks) for what
    // has died since must not reach the next frame as dangling pointers.
    std::erase_if(pendingObjects, [](GameObject* g) { return !g->IsAlive(); });
    std::erase_if(pendingComponents, [](Component* c) { return c->engineState.destroyed; });
    std::erase_if(phaseOrder, [](Component* c) { return c->engineState.destroyed; });
    std::erase_if(creationOrder, [](Component* c) { return c->engineState.destroyed; });
    std::erase_if(heldWakes, [](Component* c) { return c->engineState.destroyed; });
    for (auto& o : objects) {
        if (!o->IsAlive()) continue;
        std::erase_if(o->components, [](const std::unique_ptr<Component>& c) { return c->engineState.destroyed; });
    }
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

// ---- free functions ------------------------------------------------------------------------

void Destroy(GameObject* go, float delay) { Runtime::Current().DestroyObject(go, false, delay); }
void Destroy(Component* c, float delay) { Runtime::Current().DestroyComponent(c, false, delay); }
void DestroyImmediate(GameObject* go) { Runtime::Current().DestroyObject(go, true); }
void DestroyImmediate(Component* c) { Runtime::Current().DestroyComponent(c, true); }
void DontDestroyOnLoad(GameObject* go) { Runtime::Current().DontDestroyOnLoad(go); }

}  // namespace engine
