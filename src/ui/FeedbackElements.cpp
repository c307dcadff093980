/*
 * Applies one colour or sprite to each element in the lists, skipping null references. A new value
 * replaces the old one, so repeated calls do not add up.
 */
#include "src/ui/FeedbackElements.h"

namespace Brio::Feedbacks {

void FeedbackElements::SetColor(engine::Color targetColor) const {
    for (auto& ps : TargetParticleSystems)
        if (ps) ps->startColor = targetColor;
    for (auto& image : TargetImages)
        if (image) image->color = targetColor;
    for (auto& sprite : TargetSprites)
        if (sprite) sprite->color = targetColor;
}

// A null targetSprite is not filtered out; it is assigned like any other value.
void FeedbackElements::SetSprite(engine::Sprite* targetSprite) const {
    for (auto& image : TargetImages)
        if (image) image->sprite = targetSprite;
    for (auto& sprite : TargetSprites)
        if (sprite) sprite->sprite = targetSprite;
}

}  // namespace Brio::Feedbacks
