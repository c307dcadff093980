#include "src/tween/Task.h"

#include "src/foundation/StaticCoroutine.h"
#include "src/foundation/TimeManager.h"

namespace Brio::Tween {

struct Task::Core {
    void Started(engine::RoutineHandle handle) {
        tweenHandleDue = !handle && task->isTween;
        if (handle || lists) Get().routine = std::move(handle);
    }
    void Cleared() {
        if (lists) lists->routine = {};
        tweenHandleDue = false;
    }
    // Made when first asked for: most tweens are never listened to.
    struct Lists {
        Notification<bool> finished;
        Notification<> onComplete;
        Notification<float> onTick;
        engine::RoutineHandle routine;  // with them: most tweens are never asked for it either
    };
    std::unique_ptr<Lists> lists;
    std::shared_ptr<State> task;
    bool tickWanted = false;  // ticks are forwarded from the state once someone listens
    // A started tween runs as a record with no wrapper routine; its handle is made when first
    // asked for (most tweens never are), until Stop or Abort clears it.
    bool tweenHandleDue = false;

    Lists& Get() {
        if (!lists) lists = std::make_unique<Lists>();
        return *lists;
    }
    void TaskFinished(bool manual) {
        if (!lists) return;
        // The lists outlive a handler that drops the last handle: the running task keeps this core.
        lists->onComplete.event.Raise();
        lists->finished.event.Raise(manual);
    }
    static void Finished(void* self, bool manual) { static_cast<Core*>(self)->TaskFinished(manual); }
    static void Ticked(void* self, float time) {
        auto* core = static_cast<Core*>(self);
        if (core->lists) core->lists->onTick.event.Raise(time);
    }
};

Task::Task() : core(std::make_shared<Core>()) { Attach(std::make_shared<State>(engine::Routine{})); }

Task::Task(engine::Routine routine, bool autoStart, float delay) : core(std::make_shared<Core>()) {
    Attach(TaskManager::CreateTask(std::move(routine)));
    if (autoStart) StaticCoroutine::Start(StartAfterDelay(core, core->task, delay));
}

Task Task::StartTweenState(std::shared_ptr<State> state) {
    Task task(std::make_shared<Core>());
    task.Attach(std::move(state));
    TaskManager::DeferStart(task.core, task.core->task, &Task::DeferredStart);
    return task;
}

void Task::Attach(std::shared_ptr<State> state) {
    // The state reaches the handle weakly; the running task holds it strongly through `keeper`.
    state->keeper = core;
    State::keeperFinished = &Core::Finished;
    State::keeperTick = &Core::Ticked;
    core->task = std::move(state);
    if (core->tickWanted) AttachTick();
}

void Task::AttachTick() const { core->task->keeperTicks = true; }

void Task::AfterDelay(Core& core, const std::shared_ptr<State>& state) {
    // Re-targeted by Initialize meanwhile: the new routine has started on its own.
    if (core.task != state) return;
    // Stopped or aborted during the delay: the tween never starts; a stop still reports its end.
    if (state->stopped) {
        if (!state->abort) state->RaiseFinished(true);
        return;
    }
    core.Started(state->Start());
}

engine::Routine Task::StartAfterDelay(std::shared_ptr<Core> core, std::shared_ptr<State> state, float delay) {
    co_yield TimeManager::WaitFixed(delay);
    AfterDelay(*core, state);
}

void Task::DeferredStart(const std::shared_ptr<void>& owner, const std::shared_ptr<State>& state) {
    AfterDelay(*static_cast<Core*>(owner.get()), state);
}

Task::Notification<bool>& Task::Finished() const { return core->Get().finished; }
Task::Notification<>& Task::OnComplete() const { return core->Get().onComplete; }
Task::Notification<float>& Task::OnTick() const {
    // Most tweens are never watched step by step; their steps skip the forwarding.
    if (!core->tickWanted) {
        core->tickWanted = true;
        AttachTick();
    }
    return core->Get().onTick;
}

engine::RoutineHandle Task::Routine() const {
    if (core->tweenHandleDue) {
        core->tweenHandleDue = false;
        core->Get().routine = TaskManager::Host().StartCoroutine(WatchTween(core->task));
    }
    return core->lists ? core->lists->routine : engine::RoutineHandle{};
}

engine::Routine Task::WatchTween(std::shared_ptr<State> state) {
    // Stopped from outside (the handle's Stop, the host's StopCoroutine) before the tween is
    // over, the tween ends as a stopped wrapper would: silently, never stepped again.
    struct EndsWithMe {
        State& state;
        ~EndsWithMe() {
            if (!state.done) state.Abort();
        }
    } guard{*state};
    while (!state->done) co_yield engine::NextFrame();
}
bool Task::Running() const { return core->task->Running(); }
bool Task::Paused() const { return core->task->Paused(); }

void Task::Start() { core->Started(core->task->Start()); }

void Task::Stop() {
    core->task->Stop();
    core->Cleared();
}

void Task::Abort() {
    core->task->Abort();
    core->Cleared();
}

void Task::Pause() { core->task->Pause(); }
void Task::Unpause() { core->task->Unpause(); }

void Task::Initialize(engine::Routine routine, bool stopPreviousTask, bool autoStart) {
    auto previous = core->task;
    if (stopPreviousTask) previous->Stop();
    // Only the current routine reports to this handle.
    previous->keeper.reset();
    previous->keeperTicks = false;
    Attach(TaskManager::CreateTask(std::move(routine)));
    if (autoStart) core->task->Start();
}

}  // namespace Brio::Tween
