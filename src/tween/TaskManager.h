#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Brio::Tween {

// The hidden host that steps every tween task, and the factory of task states. It lives on a plain
// scene object "TaskManager", made on first use and not kept across scene loads.
class TaskManager : public engine::Component {
public:
    // The flags of one task, and the wrapper routine that steps the task's routine.
    class TaskState : public std::enable_shared_from_this<TaskState> {
    public:
        using FinishedHandler = std::function<void(bool manual)>;
        using TickHandler = std::function<void(float time)>;

        engine::Event<bool> Finished;  // once at the wrapper's end, unless aborted
        engine::Event<float> Tick;     // after every step that yielded, with the elapsed time
        engine::Routine coroutine;
        bool running = false;
        bool paused = false;
        bool stopped = false;
        bool abort = false;

        explicit TaskState(engine::Routine routine);

        bool Running() const { return running; }
        bool Paused() const { return paused; }

        // Starts the wrapper on the host (making one if needed); its first step runs at once.
        // A state is started once; later calls return the same handle.
        engine::RoutineHandle Start();
        void Stop();
        void Abort();
        void Pause() { paused = true; }
        void Unpause() { paused = false; }

        // What the running wrapper keeps alive with it: the task handle's notifications, so a caller
        // may drop its handle and still be told of the end.
        std::weak_ptr<void> keeper;

    private:
        static engine::Routine CallWrapper(std::shared_ptr<TaskState> self, std::shared_ptr<void> keepAlive);
        engine::RoutineHandle wrapper;
    };

    inline static engine::Ref<TaskManager> singleton;

    // A new state for `routine`; makes the host first when there is none or it was destroyed.
    static std::shared_ptr<TaskState> CreateTask(engine::Routine routine);

private:
    static TaskManager& Host();
};

}  // namespace Brio::Tween
