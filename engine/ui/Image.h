#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A sprite on a canvas. A filled image shows the part of the sprite given by its fill amount.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fill; }
    // Clamped to [0,1]; a value that is not a number reads as 0.
    void SetFillAmount(float f);

private:
    float fill = 1;
};

}  // namespace engine
