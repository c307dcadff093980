#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "src/ui/FeedbackElements.h"

namespace Brio::Feedbacks {

// Base of feedbacks whose colour, size and sprite change together.
class Feedback : public engine::Component {
public:
    FeedbackElements ChangingColorElements;
    FeedbackElements ChangingSpriteElements;
    std::vector<engine::Ref<engine::Transform>> ChangingSizeElements;

    virtual void SetColor(engine::Color targetColor);
    // Multiplies the local scale, so calls compound.
    virtual void SetSize(float sizeFactor);
    virtual void SetSprite(engine::Sprite* targetSprite);

protected:
    Feedback() = default;
};

}  // namespace Brio::Feedbacks
