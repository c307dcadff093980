/*
 * Hands colour and sprite changes to separate element groups, and scales the transforms itself.
 */
#include "src/ui/Feedback.h"

namespace Brio::Feedbacks {

void Feedback::SetColor(engine::Color targetColor) { ChangingColorElements.SetColor(targetColor); }

// A factor of 2 followed by 0.5 restores the scale; after a factor of 0 no later factor can.
void Feedback::SetSize(float sizeFactor) {
    for (auto& t : ChangingSizeElements)
        if (t) t->SetLocalScale(t->localScale() * sizeFactor);
}

void Feedback::SetSprite(engine::Sprite* targetSprite) { ChangingSpriteElements.SetSprite(targetSprite); }

}  // namespace Brio::Feedbacks
