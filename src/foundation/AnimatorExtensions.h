#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class AnimatorExtensions {
public:
    // Resets every trigger parameter; bools and numbers are left alone.
    static void ResetTriggers(engine::Animator& anim);
    static void ResetAndSetTrigger(engine::Animator& anim, const std::string& trigger);
    // Sets the trigger when the animator is there; an absent or destroyed one is left alone, as an
    // object without animations simply shows none.
    static void SetTrigger(engine::Animator* anim, const std::string& trigger);
    static void SetTrigger(const engine::Ref<engine::Animator>& anim, const std::string& trigger);
};
