#include "src/tween/TaskManager.h"

#include <exception>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Brio::Tween {

TaskManager& TaskManager::Host() {
    if (!singleton) singleton = engine::GameObject::Create("TaskManager")->AddComponent<TaskManager>();
    return *singleton;
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(engine::Routine routine) {
    Host();
    return std::make_shared<TaskState>(std::move(routine));
}

TaskManager::TaskState::TaskState(engine::Routine routine) : coroutine(std::move(routine)) {}

engine::RoutineHandle TaskManager::TaskState::Start() {
    if (isTween) {
        // A state runs once: a second start (by hand, then the deferred one) changes nothing.
        if (started) return {};
        started = true;
        running = true;
        Host().StartTween(shared_from_this(), keeper.lock());
        return {};
    }
    engine::RoutineHandle& wrapper = Extras().wrapper;
    if (wrapper) return wrapper;
    running = true;
    // A task made before a scene load, or an empty task, may find no live host.
    wrapper = Host().StartCoroutine(CallWrapper(shared_from_this(), keeper.lock()));
    return wrapper;
}

void TaskManager::TaskState::Stop() {
    stopped = true;
    running = false;
}

void TaskManager::TaskState::Abort() {
    stopped = true;
    abort = true;
    running = false;
}

void TaskManager::TaskState::RaiseTick(float time) {
    if (keeperTicks && keeperTick)
        if (auto k = keeper.lock()) keeperTick(k.get(), time);
    if (extras && extras->tick.Count() > 0) extras->tick.Raise(time);
}

void TaskManager::TaskState::RaiseFinished(bool manual) {
    if (keeperFinished)
        if (auto k = keeper.lock()) keeperFinished(k.get(), manual);
    if (extras && extras->finished.Count() > 0) extras->finished.Raise(manual);
}

engine::Routine TaskManager::TaskState::CallWrapper(std::shared_ptr<TaskState> self, std::shared_ptr<void> keepAlive) {
    (void)keepAlive;
    float t = 0;
    while (self->running) {
        if (self->paused) {
            co_yield engine::NextFrame();
            continue;
        }
        bool more = false;
        if (self->coroutine.Valid()) {
            try {
                more = self->coroutine.MoveNext();
            } catch (...) {
                // The error ends this task without notifications; the host logs it.
                self->running = false;
                throw;
            }
        }
        if (!more) {
            self->running = false;
            break;
        }
        // Read in the fixed phase, this is the fixed step's length.
        t += engine::Time::DeltaTime();
        self->RaiseTick(t);
        co_yield self->coroutine.Current();
    }
    if (!self->abort) self->RaiseFinished(self->stopped);
}

// ---- the host's own scheduler ----

void TaskManager::DeferStart(std::shared_ptr<void> owner, std::shared_ptr<TaskState> state, DeferredStart start) {
    Host().pending.push_back({std::move(owner), std::move(state), start, engine::Runtime::Current().time.frameCount});
}

void TaskManager::StartTween(std::shared_ptr<TaskState> state, std::shared_ptr<void> keepAlive) {
    state->keepAlive = std::move(keepAlive);
    records.push_back(std::move(state));
    // The first step runs at once, inside the start.
    ++passes;
    Resume(records.size() - 1, engine::Runtime::Current().time);
    --passes;
    Sweep();
}

// One resumption of a tween, as the wrapper routine would take it after its wait.
void TaskManager::Resume(std::size_t index, const engine::TimeState& time) {
    // The list may move while callbacks add to it; the state does not, and the list keeps it.
    TaskState* s = records[index].get();
    auto end = [this, s] {
        if (s->done) return;
        s->done = true;
        ++finishedRecords;
    };
    try {
        if (s->running) {
            if (s->paused) {
                s->waitsFrame = true;
                s->registered = time.frameCount;
                return;
            }
            // The clock is read live at each step (a callback may change it), as Time would read it.
            if (s->StepTween(time.fixedDeltaTime)) {
                s->elapsed += time.inFixedStep ? time.fixedDeltaTime : time.deltaTime;
                s->RaiseTick(s->elapsed);
                s->waitsFrame = false;
                s->registered = time.fixedStepCount;
                return;
            }
            s->running = false;
        }
        end();
        if (!s->abort) s->RaiseFinished(s->stopped);
    } catch (const std::exception& e) {
        // The error ends this task without notifications.
        s->running = false;
        end();
        engine::Log::Error("Exception in routine of " + TypeName() + " on '" + gameObject().name() + "': " + e.what());
    } catch (...) {
        s->running = false;
        end();
        engine::Log::Error("Unknown exception in routine on '" + gameObject().name() + "'");
    }
}

void TaskManager::Sweep() {
    if (passes > 0 || finishedRecords == 0) return;
    // What an ended tween kept alive goes with it.
    std::erase_if(records, [](const std::shared_ptr<TaskState>& r) {
        if (!r->done) return false;
        r->keepAlive.reset();
        return true;
    });
    finishedRecords = 0;
}

void TaskManager::FixedUpdate() {
    const engine::TimeState& time = engine::Runtime::Current().time;
    const long long step = time.fixedStepCount;
    ++passes;
    // Records added meanwhile were scheduled in this step and wait for the next.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TaskState& r = *records[i];
        if (r.done || r.waitsFrame || r.registered >= step) continue;
        Resume(i, time);
    }
    --passes;
    Sweep();
}

void TaskManager::Update() {
    const engine::TimeState& time = engine::Runtime::Current().time;
    const long long frame = time.frameCount;
    ++passes;
    if (!pending.empty() && pending.front().frame < frame) {
        // Starts asked for in an earlier frame (a prefix: the list is in request order); those
        // asked for now wait for the next.
        std::size_t n = 0;
        while (n < pending.size() && pending[n].frame < frame) ++n;
        std::vector<Pending> due(std::make_move_iterator(pending.begin()),
                                 std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(n)));
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(n));
        if (pending.empty()) pending.shrink_to_fit();
        for (Pending& p : due) {
            try {
                p.start(p.owner, p.state);
            } catch (const std::exception& e) {
                engine::Log::Error("Exception in routine of " + TypeName() + " on '" + gameObject().name() +
                                   "': " + e.what());
            } catch (...) {
                engine::Log::Error("Unknown exception in routine on '" + gameObject().name() + "'");
            }
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TaskState& r = *records[i];
        if (r.done || !r.waitsFrame || r.registered >= frame) continue;
        Resume(i, time);
    }
    --passes;
    Sweep();
}

TaskManager::~TaskManager() {
    // A running tween and its handle hold each other; a host torn down without a disable lets go.
    for (auto& r : records) r->keepAlive.reset();
}

void TaskManager::OnDisable() {
    // The engine ends a host's routines when it goes away; its own tweens and starts go with them.
    pending.clear();
    for (auto& r : records)
        if (!r->done) {
            r->done = true;
            ++finishedRecords;
        }
    Sweep();
}

}  // namespace Brio::Tween
