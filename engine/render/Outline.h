#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An outline and highlight drawn around the object's renderers while the component is enabled.
class Outline : public Component {
public:
    Color outlineColor = Color::White();
    float outlineWidth = 2;
};

}  // namespace engine
