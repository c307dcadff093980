/*
 * Clears and sets animator triggers, with overloads that accept an absent animator.
 */
#include "src/foundation/AnimatorExtensions.h"

#include "engine/anim/Animator.h"

void AnimatorExtensions::ResetTriggers(engine::Animator& anim) {
    const auto parameters = anim.parameters();  // a copy: resetting must not disturb the walk
    for (const auto& p : parameters)
        if (p.type == engine::AnimatorControllerParameterType::Trigger) anim.ResetTrigger(p.name);
}

void AnimatorExtensions::ResetAndSetTrigger(engine::Animator& anim, const std::string& trigger) {
    // Clearing comes first, since the other order would also reset the trigger just set.
    ResetTriggers(anim);
    anim.SetTrigger(trigger);
}

void AnimatorExtensions::SetTrigger(engine::Animator* anim, const std::string& trigger) {
    if (anim) anim->SetTrigger(trigger);
}

void AnimatorExtensions::SetTrigger(const engine::Ref<engine::Animator>& anim, const std::string& trigger) {
    // Get gives null for a destroyed animator, which the pointer overload then skips.
    SetTrigger(anim.Get(), trigger);
}
