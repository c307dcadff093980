#include "src/tween/TaskManager.h"

#include "engine/core/GameObject.h"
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
    // A state runs once: a second start (by hand, then the deferred one) changes nothing.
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
        self->Tick.Raise(t);
        co_yield self->coroutine.Current();
    }
    if (!self->abort) self->Finished.Raise(self->stopped);
}

}  // namespace Brio::Tween
