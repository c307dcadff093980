#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
struct TimeState;
}

namespace Brio::Tween {

class Task;

// The hidden host that steps every tween task, and the factory of task states. It lives on a plain
// scene object "TaskManager", made on first use and not kept across scene loads.
//
// A tween of the tween operations is one record in the host's own list, stepped at each fixed step
// (and, while paused, looked at once a frame); any other routine runs inside a wrapper routine on
// the host. Both keep the same timing.
class TaskManager : public engine::Component {
public:
    // After every other component, where a routine host would step its routines.
    static constexpr int ExecutionOrder = 1 << 20;

    // The flags of one task, and the wrapper routine that steps the task's routine.
    class TaskState : public std::enable_shared_from_this<TaskState> {
    public:
        using FinishedHandler = std::function<void(bool manual)>;
        using TickHandler = std::function<void(float time)>;

        engine::Routine coroutine;
        bool running = false;
        bool paused = false;
        bool stopped = false;
        bool abort = false;

        explicit TaskState(engine::Routine routine);
        virtual ~TaskState() = default;

        // Once at the wrapper's end, unless aborted; after every step that yielded, with the
        // elapsed time. Made when first asked for: the task handle is told without them.
        engine::Event<bool>& Finished() { return Extras().finished; }
        engine::Event<float>& Tick() { return Extras().tick; }

        bool Running() const { return running; }
        bool Paused() const { return paused; }

        // Starts the wrapper on the host (making one if needed); its first step runs at once.
        // A state is started once; later calls return the same handle.
        engine::RoutineHandle Start();
        void Stop();
        void Abort();
        void Pause() { paused = true; }
        void Unpause() { paused = false; }

        // What the running task keeps alive with it: the task handle's notifications, so a caller
        // may drop its handle and still be told of the end. The handle is told through these
        // (one pair for every task: the handle's own), ticks only while `keeperTicks` is set.
        std::weak_ptr<void> keeper;
        inline static void (*keeperFinished)(void* keeper, bool manual) = nullptr;
        inline static void (*keeperTick)(void* keeper, float time) = nullptr;
        bool keeperTicks = false;

    protected:
        // A tween's own step in place of a routine: the first call applies the start value, each
        // later one a fixed step further; false once the tween has ended.
        virtual bool StepTween(float fixedDelta) {
            (void)fixedDelta;
            return false;
        }
        bool isTween = false;

    private:
        friend class TaskManager;
        friend class Task;
        static engine::Routine CallWrapper(std::shared_ptr<TaskState> self, std::shared_ptr<void> keepAlive);
        void RaiseTick(float time);
        void RaiseFinished(bool manual);
        struct Parts {
            engine::Event<bool> finished;
            engine::Event<float> tick;
            engine::RoutineHandle wrapper;  // a routine's task only; a tween has none
        };
        Parts& Extras() {
            if (!extras) extras = std::make_unique<Parts>();
            return *extras;
        }
        std::unique_ptr<Parts> extras;
        // A tween's place in the host's list: what it keeps alive while it runs, and its wait.
        std::shared_ptr<void> keepAlive;
        long long registered = 0;  // the frame or fixed step it was scheduled in
        float elapsed = 0;
        bool started = false;
        bool waitsFrame = false;  // paused: looked at again next frame, else at the next fixed step
        bool done = false;
    };

    // A state whose tween is stored with it: one allocation, no routine.
    template <class Tween>
    class TweenState final : public TaskState {
    public:
        explicit TweenState(Tween t) : TaskState(engine::Routine{}), tween(std::move(t)) { isTween = true; }

    private:
        bool StepTween(float fixedDelta) override { return tween.Step(fixedDelta); }
        Tween tween;
    };

    inline static engine::Ref<TaskManager> singleton;

    // A new state for `routine`; makes the host first when there is none or it was destroyed.
    static std::shared_ptr<TaskState> CreateTask(engine::Routine routine);
    template <class Tween>
    static std::shared_ptr<TaskState> CreateTween(Tween tween) {
        Host();
        return std::make_shared<TweenState<Tween>>(std::move(tween));
    }

    // The start that follows a tween's creation, on the next frame (as a routine waiting on a
    // finished wait would): `start(owner, state)` then runs on the host.
    using DeferredStart = void (*)(const std::shared_ptr<void>& owner, const std::shared_ptr<TaskState>& state);
    static void DeferStart(std::shared_ptr<void> owner, std::shared_ptr<TaskState> state, DeferredStart start);

    ~TaskManager() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class Task;
    static TaskManager& Host();

    struct Pending {
        std::shared_ptr<void> owner;
        std::shared_ptr<TaskState> state;
        DeferredStart start;
        long long frame;
    };
    void StartTween(std::shared_ptr<TaskState> state, std::shared_ptr<void> keepAlive);
    void Resume(std::size_t index, const engine::TimeState& time);
    void Sweep();

    std::vector<std::shared_ptr<TaskState>> records;
    std::vector<Pending> pending;
    std::size_t finishedRecords = 0;
    int passes = 0;  // passes over `records` now running
};

}  // namespace Brio::Tween
