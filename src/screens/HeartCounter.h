#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tweening/Ease.h"
#include "src/rack/RackPeers.h"

namespace engine {
class Animator;
class Template;
class Text;
class Transform;
}  // namespace engine

// The HUD's life counter; a picked heart flies to it and adds the life on arrival.
class HeartCounter : public engine::Component, public RackHearts {
public:
    engine::Ref<engine::Text> counterTxt;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> particleTarget;
    const engine::Template* heartParticle = nullptr;
    engine::Ease particleEase = engine::Ease::OutQuad;
    float particleMoveTime = 0.5f;

    void HeartParticle(engine::Vector3 realWorldPos) override;

protected:
    void Awake() override;
};
