#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/BlockPool.h"

namespace engine {

class Component;
class Routine;
struct RoutineState;
struct TimeState;

// The owner's view of a running routine: awaitable, stoppable, and safe to keep after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineState* s);
    RoutineHandle(const RoutineHandle& o);
    RoutineHandle(RoutineHandle&& o) noexcept : state(std::exchange(o.state, nullptr)) {}
    RoutineHandle& operator=(const RoutineHandle& o);
    RoutineHandle& operator=(RoutineHandle&& o) noexcept;
    ~RoutineHandle();
    bool IsDone() const;
    bool IsRunning() const { return state && !IsDone(); }
    explicit operator bool() const { return state != nullptr; }
    void Stop();
    bool operator==(const RoutineHandle& o) const { return state == o.state; }
    RoutineState* State() const { return state; }

private:
    RoutineState* state = nullptr;
};

// What a routine waits for before its next step. The first four kinds carry no more than a number.
struct Wait {
    enum class Kind : unsigned char { NextFrame, Seconds, RealSeconds, FixedStep, Until, Handle, Nested };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    RoutineHandle handle;
    std::shared_ptr<Routine> nested;
    bool Plain() const { return kind <= Kind::FixedStep; }
};

// A wait of the first four kinds: what the waits below return, so `co_yield NextFrame()` hands the
// routine a kind and a number and nothing to destroy after the step. It becomes a Wait wherever one
// is wanted.
struct PlainWait {
    Wait::Kind kind = Wait::Kind::NextFrame;
    double seconds = 0;
    operator Wait() const {
        Wait w;
        w.kind = kind;
        w.seconds = seconds;
        return w;
    }
};

inline PlainWait NextFrame() { return {}; }
// Scaled game time.
inline PlainWait Seconds(double s) { return {Wait::Kind::Seconds, s}; }
// Unscaled, real time.
inline PlainWait RealSeconds(double s) { return {Wait::Kind::RealSeconds, s}; }
inline PlainWait NextFixedStep() { return {Wait::Kind::FixedStep, 0}; }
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
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait current;
        std::exception_ptr error;
        // Frames come from the pool; a frame is the same size when it is freed as when it was made.
        static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { BlockPool::Give(frame, bytes); }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // A plain wait replacing a plain wait only writes its kind and number: the step's usual end.
        void Put(PlainWait w) {
            if (current.Plain()) {
                current.kind = w.kind;
                current.seconds = w.seconds;
            } else {
                current = Wait(w);
            }
        }
        void Put(Wait&& w) {
            if (w.Plain() && current.Plain())
                Put(PlainWait{w.kind, w.seconds});
            else
                current = std::move(w);
        }
        void Put(const Wait& w) {
            if (w.Plain() && current.Plain())
                Put(PlainWait{w.kind, w.seconds});
            else
                current = w;
        }
        std::suspend_always yield_value(PlainWait w) {
            Put(w);
            return {};
        }
        std::suspend_always yield_value(Wait&& w) {
            Put(std::move(w));
            return {};
        }
        std::suspend_always yield_value(const Wait& w) {
            Put(w);
            return {};
        }
        std::suspend_always yield_value(Routine&& nested);
        std::suspend_always yield_value(RoutineHandle h) {
            Put(WaitFor(std::move(h)));
            return {};
        }
        WaitAwaiter await_transform(PlainWait w) {
            Put(w);
            return {};
        }
        WaitAwaiter await_transform(Wait&& w) {
            Put(std::move(w));
            return {};
        }
        WaitAwaiter await_transform(const Wait& w) {
            Put(w);
            return {};
        }
        WaitAwaiter await_transform(Routine&& nested);
        WaitAwaiter await_transform(RoutineHandle h) {
            Put(WaitFor(std::move(h)));
            return {};
        }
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
    bool MoveNext() {
        if (!handle || handle.done()) return false;
        handle.resume();
        if (handle.promise().error) [[unlikely]]
            RethrowError();
        return !handle.done();
    }
    // The wait yielded by the last step.
    const Wait& Current() const { return handle.promise().current; }
    Wait& Current() { return handle.promise().current; }
    // The same, handed over: the routine keeps an empty wait.
    Wait TakeCurrent() { return std::move(handle.promise().current); }
    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    void Release() {
        if (handle) handle.destroy();
        handle = {};
    }

private:
    [[noreturn]] void RethrowError();
    Handle handle;
};

// The routines a component hosts, in start order: linked through their states, so starting one
// never grows a list. A routine leaves it when it ends or is stopped.
class RoutineList {
public:
    RoutineList() = default;
    RoutineList(const RoutineList&) = delete;
    RoutineList& operator=(const RoutineList&) = delete;
    // A host freed with routines still listed (never the case through the runtime) leaves them
    // ended and unlinked, so none resumes on it.
    ~RoutineList();
    bool empty() const { return first == nullptr; }

private:
    friend class RoutineScheduler;
    RoutineState* first = nullptr;
    RoutineState* last = nullptr;
};

// A routine running on a host component. Counted references: the handles, the scheduler's wait
// lists and the routine it waits on hold it; its host's list does not.
struct RoutineState {
    // What the frame's pass reads of every waiting routine comes first, in one cache line.
    Routine routine;
    long long registeredFrame = 0;            // a frame wait: filed in this frame
    double due = 0;                           // a timed wait: the clock's reading it waits for
    Wait::Kind kind = Wait::Kind::NextFrame;  // the wait it is filed under
    bool done = false;
    bool stopped = false;
    bool running = false;  // inside its own step or wait test: a stop then frees the frame once it returns
    int refs = 0;
    Component* host = nullptr;
    // The host's list while the routine has not ended.
    RoutineList* list = nullptr;
    RoutineState* prev = nullptr;
    RoutineState* next = nullptr;
    // Routines waiting for this one to end, in the order they began to wait, chained through
    // `nextWaiter` (a routine waits on one thing at a time).
    RoutineState* firstWaiter = nullptr;
    RoutineState* lastWaiter = nullptr;
    RoutineState* nextWaiter = nullptr;
    long long registeredFixedStep = 0;  // a fixed-step wait: filed in this fixed step

    // The wait of the last step; only while the routine has not ended.
    Wait& wait() { return routine.Current(); }

    static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { BlockPool::Give(block, bytes); }
};

inline void RetainRoutine(RoutineState* s) { ++s->refs; }
void FreeRoutineState(RoutineState* s);
inline void DropRoutine(RoutineState* s) {
    if (--s->refs == 0) FreeRoutineState(s);
}

inline RoutineHandle::RoutineHandle(RoutineState* s) : state(s) {
    if (state) RetainRoutine(state);
}
inline RoutineHandle::RoutineHandle(const RoutineHandle& o) : state(o.state) {
    if (state) RetainRoutine(state);
}
inline RoutineHandle& RoutineHandle::operator=(const RoutineHandle& o) {
    if (o.state) RetainRoutine(o.state);
    if (state) DropRoutine(state);
    state = o.state;
    return *this;
}
inline RoutineHandle& RoutineHandle::operator=(RoutineHandle&& o) noexcept {
    if (this != &o) {
        RoutineState* old = std::exchange(state, std::exchange(o.state, nullptr));
        if (old) DropRoutine(old);
    }
    return *this;
}
inline RoutineHandle::~RoutineHandle() {
    if (state) DropRoutine(state);
}
inline bool RoutineHandle::IsDone() const { return !state || state->done; }

// Steps routines at the points the frame gives them. One per runtime.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineState* state);
    void StopAll(Component* host);
    // Frame phases.
    void RunFixedStep();
    void RunFrame();
    void Clear();
    std::size_t PendingCount() const { return frameList.size() + fixedList.size(); }

private:
    friend void FreeRoutineState(RoutineState* s);
    // Steps a routine whose reference the caller hands over: filed again or let go.
    void Resume(RoutineState* state, const TimeState& time);
    // Runs one step; true when the routine waits again and wants filing.
    bool Advance(RoutineState& state);
    // Logs the error a step raised; the routine ends.
    static void StepFailed(RoutineState& state);
    // Files a waiting routine by its wait; takes over the caller's reference.
    void Schedule(RoutineState* state, const TimeState& time);
    void Finish(RoutineState& state, bool resumeWaiters);
    // A frame wait other than the next frame: its time or condition.
    bool FrameReady(RoutineState& s, const TimeState& time);
    static void Link(RoutineList& list, RoutineState& s);
    static void Unlink(RoutineState& s);

    // Each entry holds a reference to its routine.
    std::vector<RoutineState*> frameList;
    std::vector<RoutineState*> fixedList;
    // The lists a pass walks, swapped with the live ones so both keep their room across frames.
    std::vector<RoutineState*> frameBatch, fixedBatch;
};

}  // namespace engine
