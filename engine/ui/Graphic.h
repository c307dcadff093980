#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour, and whether it catches clicks.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The colour's alpha times the alpha of the canvas groups above, as the front end draws it.
    float DrawnAlpha() const;
};

}  // namespace engine
