#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Image;
class Text;
class RectTransform;
}  // namespace engine

// The first level's swipe hand: its animator's "SwipeUp" makes it sweep up the screen again and
// again, "SwipeR" (set later) sweep to the right. It fades out while the level is won or lost,
// so it never shows over the end screens.
class SwipeHandLook : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> mark;  // the arrow of the swipe asked for
    engine::Vector2 home;          // anchored position the sweep starts from
    float sweep = 220;             // pixels
    float period = 1.2f;           // seconds per sweep

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float clock = 0;
    float alpha = 1;
};
