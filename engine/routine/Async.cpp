/*
 * Parks coroutine frames and resumes them when their wait is over or the work they await finishes.
 * Timed, next-step and predicate waits queue in pending, which RunFrameUpdateStep checks once per
 * step, while awaited work resumes its waiters through the continuations run by Finish. The alive
 * flag, shared by all holders of a parked frame, makes sure it is resumed or destroyed once.
 */
#include "engine/routine/Async.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

AsyncScheduler& CurrentAsyncScheduler() { return Runtime::Current().async(); }

namespace detail {

AsyncStateBase::~AsyncStateBase() {
    if (error && !observed) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Unobserved async failure: ") + e.what());
        } catch (...) {
            Log::Error("Unobserved async failure");
        }
    }
}

bool AsyncStateBase::Finish(std::exception_ptr e) {
    if (done) return false;
    done = true;
    error = e;
    // Taken out of the member first, so a continuation that touches this state does not change the
    // list being walked.
    auto run = std::move(continuations);
    continuations.clear();
    for (auto& fn : run) {
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Exception in async continuation: ") + ex.what());
        }
    }
    return true;
}

}  // namespace detail

ParkedFramePtr AsyncScheduler::Park(std::coroutine_handle<> h) {
    auto f = std::make_shared<ParkedFrame>();
    f->handle = h;
    parked[f.get()] = f;
    return f;
}

void AsyncScheduler::Resume(const ParkedFramePtr& frame) {
    if (!frame || !frame->alive) return;
    frame->alive = false;
    // Leaves the map before it runs, since the coroutine may finish and destroy its own frame, and
    // teardown must not find that handle again.
    if (Runtime::Exists()) Runtime::Current().async().Unpark(frame.get());
    frame->handle.resume();
}

void AsyncScheduler::ResumeAfter(const ParkedFramePtr& frame, double seconds, bool realTime) {
    const TimeState& t = Runtime::Current().time;
    Pending p{frame, realTime ? Pending::Kind::Real : Pending::Kind::Scaled, 0, nullptr};
    // A 2 second wait begun at time 10 is due at 12, on whichever clock was chosen.
    p.due = (realTime ? t.realtime : t.time) + seconds;
    pending.push_back(std::move(p));
}

void AsyncScheduler::ResumeNextStep(const ParkedFramePtr& frame) {
    pending.push_back(Pending{frame, Pending::Kind::NextStep, 0, nullptr});
}

void AsyncScheduler::ResumeWhen(const ParkedFramePtr& frame, std::function<bool()> predicate) {
    pending.push_back(Pending{frame, Pending::Kind::Predicate, 0, std::move(predicate)});
}

void AsyncScheduler::RunFrameUpdateStep() {
    // Work parked during this step waits for the next one.
    auto batch = std::move(pending);
    pending.clear();
    const TimeState& t = Runtime::Current().time;
    std::vector<Pending> keep;
    for (auto& p : batch) {
        if (!p.frame->alive) continue;
        bool ready = false;
        switch (p.kind) {
            case Pending::Kind::Scaled: ready = t.time + 1e-9 >= p.due; break;
            case Pending::Kind::Real: ready = t.realtime + 1e-9 >= p.due; break;
            case Pending::Kind::NextStep: ready = true; break;
            case Pending::Kind::Predicate:
                try {
                    ready = p.predicate();
                } catch (const std::exception& e) {
                    Log::Error(std::string("Exception in async wait condition: ") + e.what());
                    // A condition that throws counts as met; otherwise it would be asked again,
                    // and fail again, on each step.
                    ready = true;
                }
                break;
        }
        if (ready)
            Resume(p.frame);
        else
            keep.push_back(std::move(p));
    }
    // Waits added by the frames just resumed go behind the older ones that are still not ready.
    for (auto& p : pending) keep.push_back(std::move(p));
    pending = std::move(keep);
}

void AsyncScheduler::DestroyAll() {
    pending.clear();
    // Destroying a frame runs the destructors of its locals, which may park more work, so this
    // repeats until the map stays empty.
    while (!parked.empty()) {
        auto all = std::move(parked);
        parked.clear();
        for (auto& [raw, f] : all) {
            if (!f->alive) continue;
            f->alive = false;
            f->handle.destroy();
        }
    }
}

}  // namespace engine
