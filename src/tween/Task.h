#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "src/tween/TaskManager.h"

namespace Brio::Tween {

// The handle of one tween task. Copies share the task. The task starts by itself (after an
// optional delay counted in fixed steps) and then takes one step per wait its routine yields.
class Task {
public:
    using FinishedHandler = std::function<void(bool manual)>;

    // One notification list: anyone may subscribe, only the task raises it.
    template <class... Args>
    class Notification {
    public:
        engine::Subscription Subscribe(std::function<void(Args...)> fn) { return event.Subscribe(std::move(fn)); }
        // Dropped once `owner` is destroyed.
        engine::Subscription Subscribe(const engine::Object* owner, std::function<void(Args...)> fn) {
            return event.Subscribe(owner, std::move(fn));
        }
        void Unsubscribe(engine::Subscription& s) { event.Unsubscribe(s); }
        std::size_t Count() const { return event.Count(); }

    private:
        friend class Task;
        engine::Event<Args...> event;
    };

    // An empty task: no routine; started, it ends at once.
    Task();
    explicit Task(engine::Routine routine, bool autoStart = true, float delay = 0);
    // A tween stepped by the host itself (see ValueTween), started as Task(routine, true, 0) starts:
    // `tween.Step(fixedDelta)` applies the start value at the deferred start and advances one fixed step at
    // each later call, false once it has ended.
    template <class Tween>
    static Task StartTween(Tween tween) {
        return StartTweenState(TaskManager::CreateTween(std::move(tween)));
    }

    Notification<bool>& Finished() const;  // after OnComplete; true after Stop
    Notification<>& OnComplete() const;    // at every end but an abort
    Notification<float>& OnTick() const;   // after every step, with the elapsed seconds

    // The host's handle of the running wrapper; set by Start, cleared by Stop and Abort. A tween
    // has no wrapper: its handle is a routine on the host that runs while the tween does, and
    // stopping it (Stop, or the host's StopCoroutine) ends the tween silently, as stopping a
    // wrapper would.
    engine::RoutineHandle Routine() const;
    bool Running() const;
    bool Paused() const;

    void Start();
    void Stop();
    void Abort();
    void Pause();
    void Unpause();
    void Initialize(engine::Routine routine, bool stopPreviousTask = true, bool autoStart = true);

    bool operator==(const Task& other) const { return core == other.core; }

private:
    struct Core;
    using State = TaskManager::TaskState;
    explicit Task(std::shared_ptr<Core> c) : core(std::move(c)) {}
    void Attach(std::shared_ptr<State> state);
    void AttachTick() const;
    static engine::Routine WatchTween(std::shared_ptr<State> state);
    static engine::Routine StartAfterDelay(std::shared_ptr<Core> core, std::shared_ptr<State> state, float delay);
    static Task StartTweenState(std::shared_ptr<State> state);
    static void DeferredStart(const std::shared_ptr<void>& owner, const std::shared_ptr<State>& state);
    static void AfterDelay(Core& core, const std::shared_ptr<State>& state);

    std::shared_ptr<Core> core;
};

}  // namespace Brio::Tween
