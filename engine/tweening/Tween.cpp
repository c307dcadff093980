/*
 * Forwards handle calls to a TweenCore shared by all copies of the handle, so a setting made
 * through one copy holds for the others. Most setters only store a field that the core reads when
 * it starts or steps.
 */
#include "engine/tweening/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/tweening/TweenCore.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core) core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative or NaN delay fails the comparison and becomes 0.
    if (core) core->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core) core->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (core) core->speedBased = speedBased;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    // An ended core takes no callback, as it has already released its own. Shared ownership lets a
    // running callback be replaced without being destroyed.
    if (core && !core->IsEnded())
        core->onUpdate = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core && !core->IsEnded()) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(const Object& owner) {
    if (!core) return *this;
    const GameObject* go = dynamic_cast<const GameObject*>(&owner);
    if (!go)
        if (auto* c = dynamic_cast<const Component*>(&owner)) go = &c->gameObject();
    core->AddLink(owner, go);
    return *this;
}

void Tween::Kill(bool complete) {
    // The copy keeps the core alive if a callback run by Kill drops this handle.
    if (auto keep = core) keep->Kill(complete);
}

void Tween::Pause() {
    if (core) core->paused = true;
}

void Tween::Play() {
    if (core) core->paused = false;
}

// Also checks the targets, so it turns false when one dies, before the next step ends the tween.
bool Tween::IsActive() const { return core && core->IsActive() && core->TargetsAlive(); }

bool Tween::IsPlaying() const { return IsActive() && !core->paused; }

Async<void> Tween::AsAsync() const {
    if (!core) {
        Completion<void> none;
        none.SetResult();
        return none.Task();
    }
    return core->AsAsync();
}

}  // namespace engine
