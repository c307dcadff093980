#pragma once
#include <string>

namespace engine {
class Animator;
}

class AnimatorExtensions {
public:
    // Resets every trigger parameter; bools and numbers are left alone.
    static void ResetTriggers(engine::Animator& anim);
    static void ResetAndSetTrigger(engine::Animator& anim, const std::string& trigger);
};
