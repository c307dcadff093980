#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Brio::Feedbacks {

// The particle systems, images and sprites one feedback changes together.
struct FeedbackElements {
    std::vector<engine::Ref<engine::ParticleSystem>> TargetParticleSystems;
    std::vector<engine::Ref<engine::Image>> TargetImages;
    std::vector<engine::Ref<engine::SpriteRenderer>> TargetSprites;

    void SetColor(engine::Color targetColor) const;
    // Particle systems keep their look.
    void SetSprite(engine::Sprite* targetSprite) const;
};

}  // namespace Brio::Feedbacks
