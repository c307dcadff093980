#include "src/tween/Task.h"

#include "src/foundation/StaticCoroutine.h"
#include "src/foundation/TimeManager.h"

namespace Brio::Tween {

struct Task::Core {
    Notification<bool> finished;
    Notification<> onComplete;
    Notification<float> onTick;
    engine::RoutineHandle routine;
    std::shared_ptr<State> task;
    engine::Subscription finishedSub;
    engine::Subscription tickSub;
    bool tickWanted = false;  // ticks are forwarded from the state once someone listens

    void TaskFinished(bool manual) {
        onComplete.event.Raise();
        finished.event.Raise(manual);
    }
};

Task::Task() : core(std::make_shared<Core>()) { Attach(std::make_shared<State>(engine::Routine{})); }

Task::Task(engine::Routine routine, bool autoStart, float delay) : core(std::make_shared<Core>()) {
    Attach(TaskManager::CreateTask(std::move(routine)));
    if (autoStart) StaticCoroutine::Start(StartAfterDelay(core, core->task, delay));
}

void Task::Attach(std::shared_ptr<State> state) {
    // The state reaches the handle weakly; the running wrapper holds it strongly through `keeper`.
    std::weak_ptr<Core> weak = core;
    core->finishedSub = state->Finished.Subscribe([weak](bool manual) {
        if (auto c = weak.lock()) c->TaskFinished(manual);
    });
    state->keeper = core;
    core->task = std::move(state);
    if (core->tickWanted) AttachTick();
}

void Task::AttachTick() const {
    std::weak_ptr<Core> weak = core;
    core->tickSub = core->task->Tick.Subscribe([weak](float time) {
        if (auto c = weak.lock()) c->onTick.event.Raise(time);
    });
}

engine::Routine Task::StartAfterDelay(std::shared_ptr<Core> core, std::shared_ptr<State> state, float delay) {
    co_yield TimeManager::WaitFixed(delay);
    // Re-targeted by Initialize meanwhile: the new routine has started on its own.
    if (core->task != state) co_return;
    // Stopped or aborted during the delay: the tween never starts; a stop still reports its end.
    if (state->stopped) {
        if (!state->abort) state->Finished.Raise(true);
        co_return;
    }
    core->routine = state->Start();
}

Task::Notification<bool>& Task::Finished() const { return core->finished; }
Task::Notification<>& Task::OnComplete() const { return core->onComplete; }
Task::Notification<float>& Task::OnTick() const {
    // Most tweens are never watched step by step; their steps skip the forwarding.
    if (!core->tickWanted) {
        core->tickWanted = true;
        AttachTick();
    }
    return core->onTick;
}

engine::RoutineHandle Task::Routine() const { return core->routine; }
bool Task::Running() const { return core->task->Running(); }
bool Task::Paused() const { return core->task->Paused(); }

void Task::Start() { core->routine = core->task->Start(); }

void Task::Stop() {
    core->task->Stop();
    core->routine = {};
}

void Task::Abort() {
    core->task->Abort();
    core->routine = {};
}

void Task::Pause() { core->task->Pause(); }
void Task::Unpause() { core->task->Unpause(); }

void Task::Initialize(engine::Routine routine, bool stopPreviousTask, bool autoStart) {
    auto previous = core->task;
    if (stopPreviousTask) previous->Stop();
    // Only the current routine reports to this handle.
    previous->Finished.Unsubscribe(core->finishedSub);
    previous->Tick.Unsubscribe(core->tickSub);
    previous->keeper.reset();
    Attach(TaskManager::CreateTask(std::move(routine)));
    if (autoStart) core->task->Start();
}

}  // namespace Brio::Tween
