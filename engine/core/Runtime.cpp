#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/routine/Async.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/Routine.h"
#include "engine/store/PendingSaves.h"

namespace engine {
namespace {
bool PhaseLess(const Component* a, const Component* b) {
    if (a->Engine().executionOrder != b->Engine().executionOrder)
        return a->Engine().executionOrder < b->Engine().executionOrder;
    return a->Engine().seq < b->Engine().seq;
}

void LogCallbackError(const Component* c, const char* what, const char* message) {
    std::string who = c ? c->TypeName() + " on '" + c->gameObject().name() + "'" : std::string("engine");
    if (message)
        Log::Error(std::string("Exception in ") + what + " of " + who + ": " + message);
    else
        Log::Error(std::string("Unknown exception in ") + what + " of " + who);
}

// Guard without a std::function, for the per-frame passes.
template <class Fn>
void GuardCall(const Component* c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogCallbackError(c, what, e.what());
    } catch (...) {
        LogCallbackError(c, what, nullptr);
    }
}

// Drops the empty entries of `list` once they are half of it, telling each moved entry its new place.
template <class T, class Moved>
void Squeeze(std::vector<T>& list, std::size_t& holes, Moved moved) {
    if (holes == 0 || holes * 2 < list.size()) return;
    std::size_t out = 0;
    for (std::size_t in = 0; in < list.size(); ++in) {
        if (!list[in]) continue;
        if (out != in) list[out] = std::move(list[in]);
        moved(list[out], out);
        ++out;
    }
    list.resize(out);
    holes = 0;
}
}  // namespace

// ---- phase lists -------------------------------------------------------------------------------

namespace {
bool EntryLess(int order, unsigned long long seq, int otherOrder, unsigned long long otherSeq) {
    return order != otherOrder ? order < otherOrder : seq < otherSeq;
}
}  // namespace

void Runtime::PhaseList::Insert(Component* c) {
    const int order = c->Engine().executionOrder;
    const unsigned long long seq = c->Engine().seq;
    auto it = std::upper_bound(items.begin(), items.end(), Entry{order, seq, c}, [](const Entry& a, const Entry& b) {
        return EntryLess(a.order, a.seq, b.order, b.seq);
    });
    const std::size_t at = static_cast<std::size_t>(it - items.begin());
    // A hole just before the place is taken over, so a component going off and on again costs no
    // shift: the entry before the hole is smaller and the one at `it` larger, so order holds. Not
    // the hole a pass stands on, which would hide the component from a pass that should see it.
    if (at > 0 && !items[at - 1].component &&
        std::find_if(cursors.begin(), cursors.end(), [at](const std::size_t* cur) { return *cur == at - 1; }) ==
            cursors.end()) {
        items[at - 1] = Entry{order, seq, c};
        --holes;
        return;
    }
    items.insert(it, Entry{order, seq, c});
    // A pass past this place saw what is now one further on.
    for (std::size_t* cursor : cursors)
        if (at <= *cursor) ++*cursor;
}

void Runtime::PhaseList::Remove(Component* c) {
    const int order = c->Engine().executionOrder;
    const unsigned long long seq = c->Engine().seq;
    auto it = std::lower_bound(items.begin(), items.end(), Entry{order, seq, c}, [](const Entry& a, const Entry& b) {
        return EntryLess(a.order, a.seq, b.order, b.seq);
    });
    if (it == items.end() || it->component != c) return;
    it->component = nullptr;
    ++holes;
}

void Runtime::PhaseList::Compact() {
    // Passes skip holes, so squeezing waits until they are a good part of the list: its cost is
    // then spread over the many leaves that made them.
    if (holes == 0 || !cursors.empty() || holes * 4 < items.size()) return;
    std::erase_if(items, [](const Entry& e) { return e.component == nullptr; });
    holes = 0;
}

void Runtime::Joined(Component* c) {
    const unsigned char phases = c->engineState.phases & ~c->engineState.resting;
    if (phases & PhaseUpdate) updateList.Insert(c);
    if (phases & PhaseFixedUpdate) fixedUpdateList.Insert(c);
    if (phases & PhaseLateUpdate) lateUpdateList.Insert(c);
    if (!c->engineState.started) QueueStart(c);
}

void Runtime::Left(Component* c) {
    const unsigned char phases = c->engineState.phases & ~c->engineState.resting;
    if (phases & PhaseUpdate) updateList.Remove(c);
    if (phases & PhaseFixedUpdate) fixedUpdateList.Remove(c);
    if (phases & PhaseLateUpdate) lateUpdateList.Remove(c);
}

void Runtime::RestingChanged(Component* c, unsigned char before) {
    const unsigned char phases = c->engineState.phases;
    const unsigned char was = phases & ~before, now = phases & ~c->engineState.resting;
    auto move = [&](unsigned char bit, PhaseList& list) {
        if ((was & bit) && !(now & bit)) list.Remove(c);
        if (!(was & bit) && (now & bit)) list.Insert(c);
    };
    move(PhaseUpdate, updateList);
    move(PhaseFixedUpdate, fixedUpdateList);
    move(PhaseLateUpdate, lateUpdateList);
}

void Runtime::QueueStart(Component* c) {
    auto& st = c->engineState;
    if (st.queuedStart) return;
    st.queuedStart = true;
    // Enabled during a pass of starts: one that existed when the pass began and stands later in
    // phase order starts in this pass, as it would have had it been enabled all along.
    if (startBatch && st.seq < startBatchSeq) {
        auto it = std::upper_bound(startBatch->begin(), startBatch->end(), c, PhaseLess);
        const std::size_t at = static_cast<std::size_t>(it - startBatch->begin());
        if (at > startCursor) {
            startBatch->insert(it, c);
            return;
        }
    }
    toStart.push_back(c);
}

namespace {
// Numbers the runtimes of the process from 1, so a remembered service is never a dead runtime's.
unsigned long long NextRuntimeId() {
    static std::atomic<unsigned long long> next{0};
    return ++next;
}
}  // namespace

Runtime::Runtime()
    : instanceId(NextRuntimeId()),
      routineScheduler(std::make_unique<RoutineScheduler>()),
      invokeScheduler(std::make_unique<InvokeScheduler>()),
      asyncScheduler(std::make_unique<AsyncScheduler>()) {
    previous = current;
    current = this;
    keepScene = NewScene("DontDestroyOnLoad", -1, true);
    prototypeScene = NewScene("Prototypes", -1, true);
    // Room for a big clear-out (a log with its tiles and items, a train through a lane of items),
    // so destroying in play never grows these lists.
    constexpr std::size_t DestroyRoom = 256;
    for (auto* v : {&deadObjects, &spareDeadObjects, &pendingObjects, &sparePendingObjects}) v->reserve(DestroyRoom);
    for (auto* v : {&deadComponents, &spareDeadComponents, &pendingComponents, &sparePendingComponents})
        v->reserve(DestroyRoom);
}

Runtime::~Runtime() {
    // Tear down in dependency order: pending async work and routines first, then objects.
    asyncScheduler->DestroyAll();
    routineScheduler->Clear();
    invokeScheduler->Clear();
    for (auto& o : Objects()) o->LifeHandle()->alive = false;
    for (auto& o : Objects())
        for (auto& c : o->components) {
            c->LifeHandle()->alive = false;
            c->engineState.destroyed = true;
        }
    // Objects go first so a component's destructor may still reach its service. Renumbered first,
    // so no remembered service outlives the list.
    objects.clear();
    instanceId = NextRuntimeId();
    serviceIndex.clear();
    services.clear();
    current = previous;
}

void Runtime::NoRuntime() { throw std::logic_error("No engine runtime exists"); }

void Runtime::Guard(const Component* c, const char* what, const std::function<void()>& fn) { GuardCall(c, what, fn); }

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
    raw->slot = objects.size();
    objects.push_back(std::move(go));
    return raw;
}

void Runtime::RegisterComponent(Component* c, int order) {
    c->engineState.executionOrder = order;
    c->engineState.seq = nextSeq++;
    c->engineState.slot = creationOrder.size();
    creationOrder.push_back(c);
    // Added to an object of a subtree being destroyed: it goes with it.
    for (const Transform* t = &c->gameObject().transform(); t; t = t->parent())
        if (t->gameObject().pendingDestroy) {
            c->engineState.pendingDestroy = true;
            break;
        }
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
        GuardCall(c, "Awake", [c] { c->Awake(); });
    }
    if (st.destroyed || st.pendingDestroy) return;
    if (c->enabledFlag && !st.enabledCalled && c->gameObject().activeInHierarchy()) {
        st.enabledCalled = true;
        Joined(c);
        GuardCall(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void Runtime::BeginWakeScope() { ++wakeScopeDepth; }

void Runtime::EndWakeScope() {
    if (--wakeScopeDepth > 0) return;
    std::vector<Component*> held = BorrowList();
    std::swap(held, heldWakes);
    // Order and number tell every two components apart, so a plain sort is already stable.
    std::sort(held.begin(), held.end(), PhaseLess);
    for (Component* c : held) WakeComponent(c);
    GiveBack(std::move(held));
}

// The passes below run inside each other's callbacks (an OnDisable that deactivates something), so
// each borrows a list of its own; lists given back keep their room for the next pass.
std::vector<Component*> Runtime::BorrowList() {
    if (spareLists.empty()) return {};
    std::vector<Component*> list = std::move(spareLists.back());
    spareLists.pop_back();
    return list;
}

void Runtime::GiveBack(std::vector<Component*>&& list) {
    list.clear();
    spareLists.push_back(std::move(list));
}

void Runtime::CollectComponents(GameObject& go, std::vector<Component*>& out) {
    for (auto& c : go.components) out.push_back(c.get());
    for (Transform* t : go.transform().Children()) CollectComponents(t->gameObject(), out);
}

void Runtime::ActivationChanged(GameObject& go, bool nowActive) {
    if (nowActive && wakeScopeDepth > 0) {
        CollectComponents(go, heldWakes);
        return;
    }
    std::vector<Component*> list = BorrowList();
    CollectComponents(go, list);
    if (nowActive) {
        std::sort(list.begin(), list.end(), PhaseLess);
        for (Component* c : list) WakeComponent(c);
    } else {
        for (Component* c : list)
            if (!c->gameObject().activeInHierarchy()) SwitchOff(*c);
    }
    GiveBack(std::move(list));
}

void Runtime::EnabledChanged(Component& c, bool nowEnabled) {
    if (nowEnabled) {
        if (wakeScopeDepth > 0) {
            heldWakes.push_back(&c);
            return;
        }
        WakeComponent(&c);
    } else {
        SwitchOff(c);
    }
}

// The end of a component's enabled time: it leaves the phases, its routines stop, OnDisable runs.
void Runtime::SwitchOff(Component& c) {
    auto& st = c.engineState;
    if (!st.enabledCalled) return;
    st.enabledCalled = false;
    Left(&c);
    routineScheduler->StopAll(&c);
    GuardCall(&c, "OnDisable", [&c] { c.OnDisable(); });
}

void Runtime::DestroyComponentNow(Component& c) {
    auto& st = c.engineState;
    if (st.destroyed) return;
    SwitchOff(c);
    routineScheduler->StopAll(&c);
    st.destroyed = true;
    c.LifeHandle()->alive = false;
    if (st.awoken) GuardCall(&c, "OnDestroy", [&c] { c.OnDestroy(); });
    deadComponents.push_back(&c);
    needsFree = true;
}

void Runtime::MarkDead(GameObject& go) {
    go.LifeHandle()->alive = false;
    deadObjects.push_back(&go);
    for (Transform* t : go.transform().Children()) MarkDead(t->gameObject());
}

void Runtime::DisableAndDestroy(GameObject& go) {
    if (!go.IsAlive()) return;
    std::vector<Component*> list = BorrowList();
    CollectComponents(go, list);
    // Disable the whole tree first, then destroy it, so OnDestroy never sees a live sibling disabled later.
    for (Component* c : list) SwitchOff(*c);
    MarkDead(go);
    // Collected again: an OnDisable may have added components or children to the dying tree.
    list.clear();
    CollectComponents(go, list);
    for (Component* c : list) DestroyComponentNow(*c);
    GiveBack(std::move(list));
    Transform& tr = go.transform();
    if (Transform* p = tr.parent()) p->RemoveChild(&tr);
    if (tr.physics().subtreeColliders && tr.parent()) tr.parent()->ColliderLayoutChanged();
    for (Transform* a = tr.parent(); a && tr.physics().subtreeColliders; a = a->parent())
        a->physics().subtreeColliders -= tr.physics().subtreeColliders;
    tr.parentPtr = nullptr;
    tr.Touch(Transform::AllKinds);  // its world pose is now its local one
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
    // Its subtree is marked as it stands now; moving a child out or in later moves the mark with it.
    go->FollowParent(true);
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
    if (c->engineState.destroyRequested) return;
    c->engineState.destroyRequested = true;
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
    // For the rare whole-application events: every live component, in phase order, from a
    // snapshot, so components created meanwhile join from the next event.
    std::vector<Component*> snapshot(ComponentsInCreationOrder().begin(), ComponentsInCreationOrder().end());
    std::stable_sort(snapshot.begin(), snapshot.end(), [](const Component* a, const Component* b) {
        return a->Engine().executionOrder < b->Engine().executionOrder;
    });
    for (Component* c : snapshot) {
        auto& st = c->engineState;
        if (st.destroyed || st.pendingDestroy || !st.enabledCalled) continue;
        fn(c);
    }
}

// The method is a template argument, so each pass calls it as a plain virtual call.
template <void (Component::*Method)()>
void Runtime::RunPhase(PhaseList& list, const char* what) {
    // Components created during the pass join from the next one; components enabled during it
    // join this one if they stand later in the order.
    const unsigned long long passSeq = nextSeq;
    list.Compact();
    std::size_t i = 0;
    list.cursors.push_back(&i);
    for (; i < list.items.size(); ++i) {
        Component* c = list.items[i].component;
        if (!c) continue;
        auto& st = c->engineState;
        if (st.seq >= passSeq || !st.started || st.pendingDestroy || st.destroyed || !st.enabledCalled) continue;
        GuardCall(c, what, [c] { (c->*Method)(); });
    }
    std::erase(list.cursors, &i);
}

void Runtime::RunStarts() {
    // Components created by a Start also start this frame, before any Update.
    for (int pass = 0; pass < 8 && !toStart.empty(); ++pass) {
        // The lists trade places with a spare, so spawning frames keep reusing their room.
        std::vector<Component*> batch = std::move(toStart);
        toStart = BorrowList();
        std::sort(batch.begin(), batch.end(), PhaseLess);
        startBatch = &batch;
        startBatchSeq = nextSeq;
        for (startCursor = 0; startCursor < batch.size(); ++startCursor) {
            Component* c = batch[startCursor];
            auto& st = c->engineState;
            st.queuedStart = false;
            // One disabled meanwhile joins the list again when it is enabled.
            if (st.started || st.destroyed || st.pendingDestroy || !st.enabledCalled) continue;
            st.started = true;
            if (st.phases & PhaseStart) GuardCall(c, "Start", [c] { c->Start(); });
        }
        startBatch = nullptr;
        GiveBack(std::move(batch));
    }
}

void Runtime::RunFixedUpdates() { RunPhase<&Component::FixedUpdate>(fixedUpdateList, "FixedUpdate"); }

void Runtime::RunUpdates() { RunPhase<&Component::Update>(updateList, "Update"); }

void Runtime::RunLateUpdates() { RunPhase<&Component::LateUpdate>(lateUpdateList, "LateUpdate"); }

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
    ForEachInPhaseOrder(
        [paused](Component* c) { Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); }); });
    // The components have saved; what failed before is tried again with them.
    if (paused) PendingSaves::RetryAll();
}

void Runtime::RaiseApplicationFocus(bool focused) {
    ForEachInPhaseOrder(
        [focused](Component* c) { Guard(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); }); });
}

void Runtime::RaiseApplicationQuit() {
    app.quitRequested = true;
    ForEachInPhaseOrder([](Component* c) { Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
    PendingSaves::RetryAll();
}

void Runtime::RunEndOfFrame() {
    ForEachService(&EngineService::OnEndOfFrame);
    // Delayed destruction that is due.
    // The lists walked here swap with spares that keep their room, so a frame allocates nothing.
    if (!delayedDestroys.empty()) {
        std::vector<DelayedDestroy>& due = spareDelayedDestroys;
        std::swap(due, delayedDestroys);
        for (auto& d : due) {
            if (!d.target) continue;
            if (d.due <= time.time) {
                if (d.object)
                    DestroyObject(d.object, false);
                else
                    DestroyComponent(d.component, false);
            } else {
                delayedDestroys.push_back(std::move(d));
            }
        }
        due.clear();
    }
    // Pending destruction, including what the destroy callbacks themselves ask for.
    for (int guard = 0; guard < 16 && (!pendingObjects.empty() || !pendingComponents.empty()); ++guard) {
        std::vector<GameObject*>& objs = sparePendingObjects;
        std::swap(objs, pendingObjects);
        std::vector<Component*>& comps = sparePendingComponents;
        std::swap(comps, pendingComponents);
        for (GameObject* g : objs)
            if (g->IsAlive()) DisableAndDestroy(*g);
        for (Component* c : comps)
            if (!c->engineState.destroyed) DestroyComponentNow(*c);
        objs.clear();
        comps.clear();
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
    std::erase_if(heldWakes, [](Component* c) { return c->engineState.destroyed; });
    std::erase_if(toStart, [](Component* c) { return c->engineState.destroyed; });
    for (Component* c : deadComponents) c->engineState.queuedStart = false;
    updateList.Compact();
    fixedUpdateList.Compact();
    lateUpdateList.Compact();

    // A dead entry is emptied where it stands (its slot says where), so a free costs the same
    // however many objects live; the lists are squeezed once half of them is holes.
    // Swapped with spare lists that keep their room, so a steady frame allocates nothing.
    std::vector<Component*>& dead = spareDeadComponents;
    std::swap(dead, deadComponents);
    for (Component* c : dead) {
        const std::size_t at = c->engineState.slot;
        if (at < creationOrder.size() && creationOrder[at] == c) {
            creationOrder[at] = nullptr;
            ++componentHoles;
        }
    }
    // A dead component of a live object leaves that object's list (which frees it).
    for (Component* c : dead) {
        GameObject& owner = c->gameObject();
        if (!owner.IsAlive()) continue;
        std::erase_if(owner.components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    dead.clear();
    std::vector<GameObject*>& objs = spareDeadObjects;
    std::swap(objs, deadObjects);
    // Taken out of the list first, then freed, so a destructor never sees a half list.
    std::vector<std::unique_ptr<GameObject>>& freed = freeing;
    for (GameObject* g : objs) {
        if (g->IsAlive()) continue;
        const std::size_t at = g->slot;
        if (at >= objects.size() || objects[at].get() != g) continue;
        freed.push_back(std::move(objects[at]));
        ++objectHoles;
    }
    objs.clear();
    Squeeze(creationOrder, componentHoles, [](Component* c, std::size_t at) { c->engineState.slot = at; });
    Squeeze(objects, objectHoles, [](const std::unique_ptr<GameObject>& g, std::size_t at) { g->slot = at; });
    freed.clear();
}

// ---- free functions ------------------------------------------------------------------------

void Destroy(GameObject* go, float delay) { Runtime::Current().DestroyObject(go, false, delay); }
void Destroy(Component* c, float delay) { Runtime::Current().DestroyComponent(c, false, delay); }
void DestroyImmediate(GameObject* go) { Runtime::Current().DestroyObject(go, true); }
void DestroyImmediate(Component* c) { Runtime::Current().DestroyComponent(c, true); }
void DontDestroyOnLoad(GameObject* go) { Runtime::Current().DontDestroyOnLoad(go); }

}  // namespace engine
