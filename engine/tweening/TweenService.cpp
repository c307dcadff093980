#include "engine/tweening/TweenService.h"

#include <algorithm>

namespace engine {

TweenService::~TweenService() {
    // Callbacks may hold handles to their own tween; drop them so nothing outlives the runtime.
    for (auto& t : running) t->ReleaseCallbacks();
    for (auto& t : incoming) t->ReleaseCallbacks();
}

void TweenService::Add(std::shared_ptr<TweenCore> tween) {
    (stepping ? incoming : running).push_back(std::move(tween));
}

int TweenService::Kill(const Object* target, bool complete) {
    // Collect first: completing one may create or kill others.
    // A tween whose target died is ended first: its target's address may be in use again.
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (auto* list : {&running, &incoming})
        for (auto& t : *list) {
            if (!t->IsActive()) continue;
            if (!t->TargetsAlive())
                t->EndSilently();
            else if (t->IsAbout(target))
                hit.push_back(t);
        }
    for (auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}

std::size_t TweenService::ActiveCount() const {
    std::size_t n = 0;
    for (auto* list : {&running, &incoming})
        for (auto& t : *list)
            if (t->IsActive()) ++n;
    return n;
}

void TweenService::OnTweens() {
    const TimeState& time = Runtime::Current().time;
    stepping = true;
    // The list is not touched during the step: new tweens go to `incoming` and ended ones stay
    // until the sweep, so each entry lives while it runs.
    const std::size_t n = running.size();
    for (std::size_t i = 0; i < n; ++i) running[i]->Advance(time.time, time.unscaledTime);
    stepping = false;
    Sweep();
}

void TweenService::Sweep() {
    running.erase(std::remove_if(running.begin(), running.end(), [](const auto& t) { return t->IsEnded(); }),
                  running.end());
    for (auto& t : incoming)
        if (!t->IsEnded()) running.push_back(std::move(t));
    incoming.clear();
}

}  // namespace engine
