#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Routine;
struct RoutineState;
struct TimeState;

// The owner's view of a running routine: awaitable, stoppable, and safe to keep after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsDone() const;
    bool IsRunning() const { return state && !IsDone(); }
    explicit operator bool() const { return static_cast<bool>(state); }
    void Stop();
    bool operator==(const RoutineHandle& o) const { return state == o.state; }
    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

// What a routine waits for before its next step.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, Until, Handle, Nested };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    RoutineHandle handle;
    std::shared_ptr<Routine> nested;
};

Wait NextFrame();
Wait Seconds(double s);      // scaled game time
Wait RealSeconds(double s);  // unscaled, real time
Wait NextFixedStep();
// Bind a predicate whose captures own something (a shared_ptr, a Ref, a string) to a named variable
// before `co_yield Until(pred)`: the compiler we build with destroys a closure temporary written
// inside a co_yield or co_await expression twice. Captures of `this`, references and raw pointers
// are safe inline.
Wait Until(std::function<bool()> predicate);
Wait WaitFor(RoutineHandle handle);

// A resumable routine (a C++20 coroutine). Each co_yield or co_await of a wait ends a step.
// It does nothing until a host starts it; a host steps it with MoveNext.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type* promise;
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) noexcept { promise->current = std::move(wait); }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait current;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait w) {
            current = std::move(w);
            return {};
        }
        std::suspend_always yield_value(Routine&& nested);
        std::suspend_always yield_value(RoutineHandle h) {
            current = WaitFor(std::move(h));
            return {};
        }
        WaitAwaiter await_transform(Wait w) { return {this, std::move(w)}; }
        WaitAwaiter await_transform(Routine&& nested);
        WaitAwaiter await_transform(RoutineHandle h) { return {this, WaitFor(std::move(h))}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Runs the next step; false once the routine has ended. An error raised by the step is rethrown.
    bool MoveNext();
    // The wait yielded by the last step.
    const Wait& Current() const { return handle.promise().current; }
    // The same, handed over: the routine keeps an empty wait.
    Wait TakeCurrent() { return std::move(handle.promise().current); }
    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    void Release() {
        if (handle) handle.destroy();
        handle = {};
    }

private:
    Handle handle;
};

// A routine running on a host component. Owned by the scheduler and the host while it runs.
struct RoutineState {
    Routine routine;
    Component* host = nullptr;
    std::shared_ptr<struct LifeToken> hostLife;
    Wait wait;
    bool done = false;
    bool stopped = false;
    bool running = false;  // inside its own step: a stop then frees the frame once the step returns
    long long registeredFrame = 0;
    long long registeredFixedStep = 0;
    double due = 0;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

// Steps routines at the points the frame gives them. One per runtime.
class RoutineScheduler {
public:
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(Component* host);
    // Frame phases.
    void RunFixedStep();
    void RunFrame();
    void Clear();
    std::size_t PendingCount() const { return frameList.size() + fixedList.size(); }

private:
    void Step(const std::shared_ptr<RoutineState>& state);
    // Runs one step; true when the routine waits again (its wait is in the state) and wants scheduling.
    bool Advance(RoutineState& state);
    void Schedule(std::shared_ptr<RoutineState> state);
    void Finish(RoutineState& state, bool resumeWaiters);
    bool FrameReady(RoutineState& s, const TimeState& time);

    std::vector<std::shared_ptr<RoutineState>> frameList;
    std::vector<std::shared_ptr<RoutineState>> fixedList;
    // The lists a pass walks, swapped with the live ones so both keep their room across frames.
    std::vector<std::shared_ptr<RoutineState>> frameBatch, fixedBatch;
};

}  // namespace engine
