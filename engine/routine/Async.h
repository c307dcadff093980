#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// A coroutine frame parked until something resumes it. The scheduler keeps every parked frame,
// so a frame that never resumes is still freed when the runtime ends.
struct ParkedFrame {
    std::coroutine_handle<> handle;
    bool alive = true;
};
using ParkedFramePtr = std::shared_ptr<ParkedFrame>;

// Resumes async work on the main loop, at the frame-update step. One per runtime.
class AsyncScheduler {
public:
    ParkedFramePtr Park(std::coroutine_handle<> h);
    // Resumes a parked frame now, once; a frame already resumed or destroyed is skipped.
    static void Resume(const ParkedFramePtr& frame);
    void ResumeAfter(const ParkedFramePtr& frame, double seconds, bool realTime);
    void ResumeNextStep(const ParkedFramePtr& frame);
    void ResumeWhen(const ParkedFramePtr& frame, std::function<bool()> predicate);
    void RunFrameUpdateStep();
    // Frees every parked frame without resuming it (runtime teardown).
    void DestroyAll();
    std::size_t ParkedCount() const { return parked.size(); }

private:
    friend struct ParkedFrameAccess;
    void Unpark(ParkedFrame* f) { parked.erase(f); }
    struct Pending {
        ParkedFramePtr frame;
        enum class Kind { Scaled, Real, NextStep, Predicate } kind;
        double due = 0;
        std::function<bool()> predicate;
    };
    std::unordered_map<ParkedFrame*, ParkedFramePtr> parked;
    std::vector<Pending> pending;
};

AsyncScheduler& CurrentAsyncScheduler();

namespace detail {

struct AsyncStateBase {
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
    virtual ~AsyncStateBase();
    // Marks the work finished and runs its continuations; a second call does nothing.
    bool Finish(std::exception_ptr e);
};

template <class T>
struct AsyncState : AsyncStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

}  // namespace detail

template <class T = void>
class Async;

// The promise parts shared by Async<T> and Async<void>.
template <class T>
struct AsyncPromiseBase {
    std::shared_ptr<detail::AsyncState<T>> state = std::make_shared<detail::AsyncState<T>>();
    std::exception_ptr error;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto st = h.promise().state;
            auto err = h.promise().error;
            h.destroy();
            st->Finish(err);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct AsyncPromise : AsyncPromiseBase<T> {
    Async<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
    }
};

template <>
struct AsyncPromise<void> : AsyncPromiseBase<void> {
    Async<void> get_return_object();
    void return_void() { state->value.emplace(); }
};

// Asynchronous work, started eagerly and resumed on the main loop. Awaitable from another Async.
// A failure that no one observes is logged when the work is dropped.
template <class T>
class Async {
public:
    using promise_type = AsyncPromise<T>;
    Async() = default;
    explicit Async(std::shared_ptr<detail::AsyncState<T>> s) : state(std::move(s)) {}

    bool Valid() const { return static_cast<bool>(state); }
    bool IsDone() const { return state && state->done; }
    bool IsFaulted() const { return state && state->done && state->error; }
    std::exception_ptr Error() const {
        if (!state) return nullptr;
        state->observed = true;
        return state->error;
    }
    // Result of finished work; rethrows its failure. Throws std::logic_error while it runs.
    decltype(auto) Result() const {
        if (!IsDone()) throw std::logic_error("Async result read before the work finished");
        state->observed = true;
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state->value);
    }
    // Runs fn when the work finishes (now, if it has).
    void OnDone(std::function<void()> fn) const {
        if (!state) return;
        if (state->done) {
            fn();
            return;
        }
        state->continuations.push_back(std::move(fn));
    }

    struct Awaiter {
        std::shared_ptr<detail::AsyncState<T>> state;
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(std::coroutine_handle<> h) {
            auto frame = CurrentAsyncScheduler().Park(h);
            state->continuations.push_back([frame] { AsyncScheduler::Resume(frame); });
        }
        auto await_resume() {
            if (!state) throw std::logic_error("Awaited an empty Async");
            state->observed = true;
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{state}; }

    const std::shared_ptr<detail::AsyncState<T>>& State() const { return state; }

private:
    std::shared_ptr<detail::AsyncState<T>> state;
};

template <class T>
Async<T> AsyncPromise<T>::get_return_object() {
    return Async<T>(this->state);
}
inline Async<void> AsyncPromise<void>::get_return_object() { return Async<void>(state); }

// A completion source: the Async it hands out finishes when it is completed. Completing twice does nothing.
template <class T = void>
class Completion {
public:
    Completion() : state(std::make_shared<detail::AsyncState<T>>()) {}
    Async<T> Task() const { return Async<T>(state); }
    bool IsDone() const { return state->done; }
    template <class... U>
    bool SetResult(U&&... v) {
        if (state->done) return false;
        state->value.emplace(std::forward<U>(v)...);
        return state->Finish(nullptr);
    }
    bool SetException(std::exception_ptr e) {
        if (state->done) return false;
        return state->Finish(e);
    }

private:
    std::shared_ptr<detail::AsyncState<T>> state;
};

// Waits, for use with co_await inside an Async.
struct TimeAwaiter {
    double seconds;
    bool realTime;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(std::coroutine_handle<> h) {
        auto& s = CurrentAsyncScheduler();
        s.ResumeAfter(s.Park(h), seconds, realTime);
    }
    void await_resume() const noexcept {}
};
struct YieldAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        auto& s = CurrentAsyncScheduler();
        s.ResumeNextStep(s.Park(h));
    }
    void await_resume() const noexcept {}
};
struct PredicateAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> h) {
        auto& s = CurrentAsyncScheduler();
        s.ResumeWhen(s.Park(h), predicate);
    }
    void await_resume() const noexcept {}
};

// Scaled seconds; zero or less does not wait.
inline TimeAwaiter Delay(double seconds) { return {seconds, false}; }
inline TimeAwaiter RealDelay(double seconds) { return {seconds, true}; }
// Resumes at the next frame-update step.
inline YieldAwaiter Yield() { return {}; }
// Polled once per frame-update step. As with routine waits, bind a predicate whose captures own
// something to a named variable first: a closure temporary inside co_await is destroyed twice by
// the compiler we build with.
inline PredicateAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }
// A scene load or unload operation.
inline PredicateAwaiter AwaitOperation(AsyncOperationPtr op) {
    return {[op] { return !op || op->isDone; }};
}

}  // namespace engine
