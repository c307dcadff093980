#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// The look of a meta-world building; nothing drives its animator from code.
class AnimatedVisual : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
};
