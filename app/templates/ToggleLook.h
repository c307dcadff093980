#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// An on/off switch of the settings panel: shows its animator's bool "Selected" as "Music: On" or
// "Music: Off" and as a lit or a dim plate.
class ToggleLook : public engine::Component {
public:
    std::string caption;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> plate;
    engine::Ref<engine::Text> label;
    engine::Color on{0.2f, 0.6f, 0.3f, 1};
    engine::Color off{0.35f, 0.35f, 0.38f, 1};

    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }
};
