/*
 * Starts the entries of each enabled list in one pass, from a key press or a call by name.
 */
#include "src/tween/TweenAnimator.h"

#include "engine/input/Input.h"

void TweenAnimator::Awake() { BindMethod("Play", &TweenAnimator::Play); }

void TweenAnimator::Update() {
    if (debugKey != engine::KeyCode::None && engine::Input::GetKeyDown(debugKey)) Play();
}

void TweenAnimator::Play() {
    // The returned tasks are dropped, so this component keeps no handle to stop them with.
    if (hasTransformAnimations)
        for (const TransformAnimation& anim : transformAnims) anim.Play();
    if (hasSpriteAnimations)
        for (const SpriteAnimation& anim : spriteAnims) anim.Play();
}
