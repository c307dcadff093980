#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "src/tween/SpriteAnimation.h"
#include "src/tween/TransformAnimation.h"

// Plays editor-set lists of transform and sprite-colour tweens, each entry after its own delay.
// `Play` is also bound by name for buttons and animation events.
class TweenAnimator : public engine::Component {
public:
    bool hasTransformAnimations = false;
    std::vector<TransformAnimation> transformAnims;
    bool hasSpriteAnimations = false;
    std::vector<SpriteAnimation> spriteAnims;
    engine::KeyCode debugKey = engine::KeyCode::None;

    void Play();

    void Awake() override;
    void Update() override;
};
