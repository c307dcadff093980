#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Wait NextFrame() { return Wait{}; }
Wait Seconds(double s) {
    Wait w;
    w.kind = Wait::Kind::Seconds;
    w.seconds = s;
    return w;
}
Wait RealSeconds(double s) {
    Wait w;
    w.kind = Wait::Kind::RealSeconds;
    w.seconds = s;
    return w;
}
Wait NextFixedStep() {
    Wait w;
    w.kind = Wait::Kind::FixedStep;
    return w;
}
Wait Until(std::function<bool()> predicate) {
    Wait w;
    w.kind = Wait::Kind::Until;
    w.predicate = std::move(predicate);
    return w;
}
Wait WaitFor(RoutineHandle handle) {
    Wait w;
    w.kind = Wait::Kind::Handle;
    w.handle = std::move(handle);
    return w;
}

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    current = Wait{};
    current.kind = Wait::Kind::Nested;
    current.nested = std::make_shared<Routine>(std::move(nested));
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    Wait w;
    w.kind = Wait::Kind::Nested;
    w.nested = std::make_shared<Routine>(std::move(nested));
    return {this, std::move(w)};
}

bool Routine::MoveNext() {
    if (!handle || handle.done()) return false;
    handle.resume();
    if (handle.promise().error) {
        auto e = handle.promise().error;
        handle.promise().error = nullptr;
        std::rethrow_exception(e);
    }
    return !handle.done();
}

bool RoutineHandle::IsDone() const { return !state || state->done; }

void RoutineHandle::Stop() {
    if (state && !state->done && Runtime::Exists()) Runtime::Current().routines().Stop(state);
}

// ---- scheduler -------------------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!host || host->Engine().destroyed || !host->gameObject().activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (host ? host->gameObject().name() : std::string("null")) + "' is inactive or destroyed!");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->routine = std::move(routine);
    state->host = host;
    state->hostLife = host->LifeHandle();
    auto& list = host->Routines();
    // Finished routines leave the host's list lazily, so finishing stays O(1).
    if (list.size() >= 32 && list.size() == list.capacity())
        std::erase_if(list, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
    list.push_back(state);
    Step(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineState>& state) {
    if (Advance(*state)) Schedule(state);
}

bool RoutineScheduler::Advance(RoutineState& s) {
    RoutineState* state = &s;
    if (state->done) return false;
    bool more = false;
    state->running = true;
    try {
        more = state->routine.MoveNext();
    } catch (const std::exception& e) {
        Log::Error("Exception in routine of " + state->host->TypeName() + " on '" + state->host->gameObject().name() +
                   "': " + e.what());
        more = false;
    } catch (...) {
        Log::Error("Unknown exception in routine on '" + state->host->gameObject().name() + "'");
        more = false;
    }
    state->running = false;
    if (state->done) {  // stopped from inside its own step
        state->routine.Release();
        return false;
    }
    if (!more) {
        Finish(*state, true);
        return false;
    }
    state->wait = state->routine.TakeCurrent();
    return true;
}

void RoutineScheduler::Schedule(std::shared_ptr<RoutineState> state) {
    Runtime& rt = Runtime::Current();
    Wait& w = state->wait;
    state->registeredFrame = rt.time.frameCount;
    state->registeredFixedStep = rt.time.fixedStepCount;
    switch (w.kind) {
        case Wait::Kind::NextFrame:
        case Wait::Kind::Until: frameList.push_back(std::move(state)); break;
        case Wait::Kind::Seconds:
            state->due = rt.time.time + w.seconds;
            frameList.push_back(std::move(state));
            break;
        case Wait::Kind::RealSeconds:
            state->due = rt.time.realtime + w.seconds;
            frameList.push_back(std::move(state));
            break;
        case Wait::Kind::FixedStep: fixedList.push_back(std::move(state)); break;
        case Wait::Kind::Nested: {
            auto nested = std::move(w.nested);
            RoutineHandle child;
            if (nested && state->host && state->hostLife->alive) child = Start(state->host, std::move(*nested));
            if (state->done) return;
            w = WaitFor(child);
            [[fallthrough]];
        }
        case Wait::Kind::Handle: {
            auto target = w.handle.State();
            if (!target || target->done || target == state) {
                // Already finished: resume on the next frame, never inside the starter.
                w.kind = Wait::Kind::NextFrame;
                frameList.push_back(std::move(state));
            } else {
                target->waiters.push_back(state);
            }
            break;
        }
    }
}

void RoutineScheduler::Finish(RoutineState& s, bool resumeWaiters) {
    RoutineState* state = &s;
    if (state->done) return;
    state->done = true;
    if (!state->running) state->routine.Release();
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    for (auto& w : waiters) {
        auto s = w.lock();
        if (!s || s->done) continue;
        if (resumeWaiters) {
            Step(s);
        } else {
            s->wait.kind = Wait::Kind::NextFrame;
            Schedule(s);
        }
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    state->stopped = true;
    Finish(*state, false);
}

void RoutineScheduler::StopAll(Component* host) {
    if (!host) return;
    // Taken out whole, without a copy; releasing a routine may run its locals' destructors, which
    // may start or stop routines of this host again.
    std::vector<std::shared_ptr<RoutineState>> list;
    list.swap(host->Routines());
    for (auto& s : list) Stop(s);
}

bool RoutineScheduler::FrameReady(RoutineState& s, const TimeState& time) {
    if (time.frameCount <= s.registeredFrame) return false;
    switch (s.wait.kind) {
        case Wait::Kind::Seconds: return time.time + 1e-9 >= s.due;
        case Wait::Kind::RealSeconds: return time.realtime + 1e-9 >= s.due;
        case Wait::Kind::Until: try { return !s.wait.predicate || s.wait.predicate();
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
                return true;
            }
        default: return true;
    }
}

void RoutineScheduler::RunFixedStep() {
    if (fixedList.empty()) return;
    std::vector<std::shared_ptr<RoutineState>>& batch = fixedBatch;
    std::swap(batch, fixedList);
    long long step = Runtime::Current().time.fixedStepCount;
    for (auto& s : batch) {
        if (s->done) continue;
        if (s->registeredFixedStep < step) {
            if (Advance(*s)) Schedule(std::move(s));
        } else {
            fixedList.push_back(std::move(s));
        }
    }
    batch.clear();
}

void RoutineScheduler::RunFrame() {
    if (frameList.empty()) return;
    std::vector<std::shared_ptr<RoutineState>>& batch = frameBatch;
    std::swap(batch, frameList);
    const TimeState& time = Runtime::Current().time;
    for (auto& s : batch) {
        if (s->done) continue;
        if (FrameReady(*s, time)) {
            if (Advance(*s)) Schedule(std::move(s));
        } else {
            frameList.push_back(std::move(s));
        }
    }
    batch.clear();
}

void RoutineScheduler::Clear() {
    auto all = frameList;
    all.insert(all.end(), fixedList.begin(), fixedList.end());
    frameList.clear();
    fixedList.clear();
    // Routines waiting on another routine sit only in its waiters; gather them all before releasing
    // any, so a routine that holds its own handle (a cycle) is released too.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (auto& w : all[i]->waiters)
            if (auto s = w.lock(); s && !s->done && std::find(all.begin(), all.end(), s) == all.end()) all.push_back(s);
    for (auto& s : all) {
        s->done = true;
        s->routine.Release();
        s->waiters.clear();
    }
}

}  // namespace engine
