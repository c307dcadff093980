#pragma once
#include "engine/core/Component.h"

namespace engine {

// A post-processing volume; the front end applies its colour correction to the whole view.
class PostProcessing : public Component {
public:
    float saturation = 0;  // -100 (grey) to 100, 0 leaves colours as they are
};

}  // namespace engine
