/*
 * Runs routines one step at a time and files each by what it waits for: the frame list, the
 * fixed-step list or the waiter chain of another routine. Start runs the first step at once;
 * RunFrame and RunFixedStep later take their whole list as a batch and resume the entries that are
 * ready. One counted reference travels with a routine from its step into the list or chain, and is
 * dropped by whoever finds the routine ended. Start also links the routine into its host's own
 * list, which is how StopAll finds it.
 */
#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// ---- waits and routines -------------------------------------------------------------------------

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

namespace {
// Nested routines ride in their wait through a shared block from the pool.
Wait NestedWait(Routine&& nested) {
    Wait w;
    w.kind = Wait::Kind::Nested;
    w.nested = std::allocate_shared<Routine>(PoolAllocator<Routine>(), std::move(nested));
    return w;
}
}  // namespace

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    Put(NestedWait(std::move(nested)));
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    Put(NestedWait(std::move(nested)));
    return {};
}

void Routine::RethrowError() {
    // Cleared before the throw, so the same failure is not found in the promise a second time.
    auto e = handle.promise().error;
    handle.promise().error = nullptr;
    std::rethrow_exception(e);
}

void FreeRoutineState(RoutineState* s) {
    // Only an ended routine loses its last reference; its waiters were handed on when it ended.
    RoutineScheduler::Unlink(*s);
    // Moves w on before dropping the present waiter, because that drop may free the node that
    // holds the link.
    for (RoutineState* w = std::exchange(s->firstWaiter, nullptr); w;) DropRoutine(std::exchange(w, w->nextWaiter));
    delete s;
}

void RoutineHandle::Stop() {
    if (state && !state->done && Runtime::Exists()) Runtime::Current().routines().Stop(state);
}

RoutineList::~RoutineList() {
    // Wait lists and handles can still refer to these states after the host's list is gone. Marked
    // as ended and cut from the host, they are simply dropped by the next pass that meets them.
    for (RoutineState* s = first; s;) {
        RoutineState* next = s->next;
        s->list = nullptr;
        s->prev = s->next = nullptr;
        s->host = nullptr;
        s->done = s->stopped = true;
        s = next;
    }
    first = last = nullptr;
}

// ---- scheduler -------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Link(RoutineList& list, RoutineState& s) {
    s.list = &list;
    s.prev = list.last;
    s.next = nullptr;
    if (list.last)
        list.last->next = &s;
    else
        list.first = &s;
    list.last = &s;
}

void RoutineScheduler::Unlink(RoutineState& s) {
    RoutineList* list = s.list;
    // A state that is in no list is left alone, so both Finish and FreeRoutineState can call this
    // for the same routine.
    if (!list) return;
    if (s.prev)
        s.prev->next = s.next;
    else
        list->first = s.next;
    if (s.next)
        s.next->prev = s.prev;
    else
        list->last = s.prev;
    s.list = nullptr;
    s.prev = s.next = nullptr;
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!host || host->Engine().destroyed || !host->gameObject().activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (host ? host->gameObject().name() : std::string("null")) + "' is inactive or destroyed!");
        return {};
    }
    auto* state = new RoutineState;
    state->routine = std::move(routine);
    state->host = host;
    // Linked before the first step, so a StopAll made from inside that step reaches this routine
    // too.
    Link(host->Routines(), *state);
    RoutineHandle handle(state);
    RetainRoutine(state);  // the step's own reference
    Resume(state, Runtime::Current().time);
    return handle;
}

// The hot path: a routine resumed by the frame pass, most often to wait for the next frame again.
inline void RoutineScheduler::Resume(RoutineState* state, const TimeState& time) {
    // Takes over the caller's reference: dropped here if the routine ended, otherwise passed on
    // with the wait.
    if (!Advance(*state)) {
        DropRoutine(state);
        return;
    }
    if (state->wait().kind == Wait::Kind::NextFrame) {
        state->kind = Wait::Kind::NextFrame;
        state->registeredFrame = time.frameCount;
        frameList.push_back(state);
        return;
    }
    Schedule(state, time);
}

inline bool RoutineScheduler::Advance(RoutineState& s) {
    bool more = false;
    // While this is set, Finish leaves the coroutine frame alone, since code in it is still
    // executing; the release then happens below.
    s.running = true;
    try {
        more = s.routine.MoveNext();
    } catch (...) {
        // more stays false after a throw, so a failed routine ends like a completed one and its
        // waiters go on.
        StepFailed(s);
    }
    s.running = false;
    if (s.done) [[unlikely]] {  // stopped from inside its own step
        s.routine.Release();
        return false;
    }
    if (!more) [[unlikely]] {
        Finish(s, true);
        return false;
    }
    return true;
}

void RoutineScheduler::StepFailed(RoutineState& s) {
    try {
        // Rethrows the exception being handled to learn its type, so this may be called only from
        // inside a catch block.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Exception in routine of " + s.host->TypeName() + " on '" + s.host->gameObject().name() +
                   "': " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in routine on '" + s.host->gameObject().name() + "'");
    }
}

void RoutineScheduler::Schedule(RoutineState* state, const TimeState& time) {
    Wait& w = state->wait();
    state->kind = w.kind;
    switch (w.kind) {
        case Wait::Kind::NextFrame:
        case Wait::Kind::Until:
            state->registeredFrame = time.frameCount;
            frameList.push_back(state);
            return;
        case Wait::Kind::Seconds:
            state->registeredFrame = time.frameCount;
            // A wait of 1.5 seconds begun at time 10 is due at 11.5. Even a wait of zero lasts
            // until the next frame, because RunFrame skips entries registered in the current one.
            state->due = time.time + w.seconds;
            frameList.push_back(state);
            return;
        case Wait::Kind::RealSeconds:
            state->registeredFrame = time.frameCount;
            state->due = time.realtime + w.seconds;
            frameList.push_back(state);
            return;
        case Wait::Kind::FixedStep:
            state->registeredFixedStep = time.fixedStepCount;
            fixedList.push_back(state);
            return;
        case Wait::Kind::Nested: {
            // Moved out first, since the wait that holds it is replaced below by a wait on the
            // child's handle. Start runs the child's first step right here, before the parent is
            // registered anywhere.
            auto nested = std::move(w.nested);
            RoutineHandle child;
            if (nested && state->host) child = Start(state->host, std::move(*nested));
            if (state->done) {  // the child's first step ended its parent
                DropRoutine(state);
                return;
            }
            state->wait() = WaitFor(std::move(child));
            state->kind = Wait::Kind::Handle;
            break;
        }
        default: break;
    }
    // A wait on another routine.
    Wait& h = state->wait();
    RoutineState* target = h.handle.State();
    // An empty handle, such as from a child that could not start, also takes this path. So does a
    // routine waiting on itself, which would otherwise sit in its own chain and never be resumed.
    if (!target || target->done || target == state) {
        // Already finished: resume on the next frame, never inside the starter.
        h = NextFrame();
        state->kind = Wait::Kind::NextFrame;
        state->registeredFrame = time.frameCount;
        frameList.push_back(state);
        return;
    }
    // Joins the end of the target's chain, so waiters go on in the order they came; the chain now
    // holds the reference.
    state->nextWaiter = nullptr;
    if (target->lastWaiter)
        target->lastWaiter->nextWaiter = state;
    else
        target->firstWaiter = state;
    target->lastWaiter = state;
}

void RoutineScheduler::Finish(RoutineState& s, bool resumeWaiters) {
    RoutineState* state = &s;
    if (state->done) return;
    // Set before anything is released, so a nested Stop or Finish of this routine returns at once.
    state->done = true;
    Unlink(*state);
    if (!state->running) state->routine.Release();
    RoutineState* w = std::exchange(state->firstWaiter, nullptr);
    state->lastWaiter = nullptr;
    if (!w) return;
    const TimeState& time = Runtime::Current().time;
    while (w) {
        // Read before the waiter runs, because its step may put it in another chain or free it.
        RoutineState* next = std::exchange(w->nextWaiter, nullptr);
        if (w->done) {
            DropRoutine(w);
        } else if (resumeWaiters) {
            // After a normal end the waiters run at once, within the same pass. After a stop they
            // are put off to the next frame, so stopping a routine does not run other routines'
            // steps inside the call.
            Resume(w, time);
        } else {
            w->wait() = NextFrame();
            Schedule(w, time);
        }
        w = next;
    }
}

void RoutineScheduler::Stop(RoutineState* state) {
    if (!state || state->done) return;
    state->stopped = true;
    RetainRoutine(state);  // releasing its frame may drop the last handle
    Finish(*state, false);
    DropRoutine(state);
}

void RoutineScheduler::StopAll(Component* host) {
    if (!host) return;
    // Taken out whole; releasing a routine may run its locals' destructors, which may start routines
    // of this host again (they stay) or stop others of the taken ones (they leave the taken list).
    RoutineList& own = host->Routines();
    if (own.empty()) return;
    RoutineList taken;
    taken.first = std::exchange(own.first, nullptr);
    taken.last = std::exchange(own.last, nullptr);
    // Unlink works through s->list, so each state must point to the taken list for its ends to be
    // updated.
    for (RoutineState* s = taken.first; s; s = s->next) s->list = &taken;
    // Both branches unlink s, Stop by way of Finish, so the head moves on and the loop ends.
    while (RoutineState* s = taken.first) {
        if (s->done)
            Unlink(*s);
        else
            Stop(s);
    }
}

bool RoutineScheduler::FrameReady(RoutineState& s, const TimeState& time) {
    switch (s.kind) {
        // The small tolerance lets a wait end on the frame that reaches its due time even if
        // rounding leaves the clock just below it.
        case Wait::Kind::Seconds: return time.time + 1e-9 >= s.due;
        case Wait::Kind::RealSeconds: return time.realtime + 1e-9 >= s.due;
        case Wait::Kind::Until: {
            Wait& w = s.wait();
            if (!w.predicate) return true;
            // The test may stop its own routine: the wait it runs in lives on until it returns.
            bool ready = true;
            s.running = true;
            try {
                ready = w.predicate();
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
                ready = true;
            }
            s.running = false;
            if (s.done) {
                // Does the release that Finish skipped while running was set. Returning false then
                // sends RunFrame to the branch that drops the reference.
                s.routine.Release();
                return false;
            }
            return ready;
        }
        default: return true;
    }
}

void RoutineScheduler::RunFixedStep() {
    if (fixedList.empty()) return;
    std::vector<RoutineState*>& batch = fixedBatch;
    // Waits registered during the pass go into fixedList and not the batch being walked. The swap
    // also lets the two vectors reuse their storage from pass to pass.
    std::swap(batch, fixedList);
    const TimeState& time = Runtime::Current().time;
    const long long step = time.fixedStepCount;
    for (RoutineState* s : batch) {
        if (s->done)
            DropRoutine(s);
        else if (s->registeredFixedStep < step)
            Resume(s, time);
        else
            fixedList.push_back(s);
    }
    batch.clear();
}

void RoutineScheduler::RunFrame() {
    if (frameList.empty()) return;
    std::vector<RoutineState*>& batch = frameBatch;
    std::swap(batch, frameList);
    const TimeState& time = Runtime::Current().time;
    // A routine filed on frame 40 runs on frame 41 at the earliest, and its Until test is not
    // called before then either.
    const long long frame = time.frameCount;
    for (RoutineState* s : batch) {
        if (s->done) [[unlikely]] {
            DropRoutine(s);
        } else if (s->registeredFrame < frame && (s->kind == Wait::Kind::NextFrame || FrameReady(*s, time))) {
            Resume(s, time);
        } else if (s->done) {  // its wait test stopped it
            DropRoutine(s);
        } else {
            // Goes back with its registration and due time unchanged, in the order of the batch.
            frameList.push_back(s);
        }
    }
    batch.clear();
}

void RoutineScheduler::Clear() {
    // Every routine that has not ended sits in a wait list or in the waiters of one it waits on;
    // gather them all, each with a reference, before releasing any frame, so a routine that holds
    // its own handle (a cycle) is released too.
    std::vector<RoutineState*> all;
    all.reserve(frameList.size() + fixedList.size());
    for (auto* list : {&frameList, &fixedList}) {
        all.insert(all.end(), list->begin(), list->end());
        list->clear();
    }
    // Walked by index because the list grows on the way. If B waits on A and C on B, finding A
    // brings in B, and B then brings in C.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (RoutineState* w = std::exchange(all[i]->firstWaiter, nullptr); w;) {
            all.push_back(w);
            w = std::exchange(w->nextWaiter, nullptr);
        }
    for (RoutineState* s : all) s->lastWaiter = nullptr;
    for (RoutineState* s : all) {
        // Marked as ended before its frame goes, so a destructor there that stops this routine
        // does nothing.
        s->done = true;
        Unlink(*s);
        s->routine.Release();
    }
    // References go last, so the loop above does not meet a state that has already been freed.
    for (RoutineState* s : all) DropRoutine(s);
}

}  // namespace engine
