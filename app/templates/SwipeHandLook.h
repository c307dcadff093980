#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Renderer;
class Text;
}  // namespace engine

// The first level's swipe hand: its animator's "SwipeUp" makes it sweep up again and again,
// "SwipeR" (set later) sweep to the right. It moves over the rack at the bottom of the view, the
// one band of the screen that never shows a cell the player must read, and fades out while the
// level is won or lost, so it never shows over the end screens.
class SwipeHandLook : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Renderer> band;              // the rack's back: the hand stays within its picture
    engine::Ref<engine::Text> hand, shadow, mark;    // the hand, its shadow and the arrow of the swipe asked for
    engine::Color handColor{0.12f, 0.1f, 0.08f, 1};  // dark on the rack's light slots
    engine::Color shadowColor{1, 1, 1, 0.7f};        // a light edge where it crosses the frame
    float period = 1.2f;                             // seconds per sweep
    float sideSweep = 320;                           // pixels at most of a sideways sweep

    // Places the hand for the current moment of its sweep; false when the band is not on screen.
    bool Place();

protected:
    void LateUpdate() override;

private:
    // The screen box of the band's shapes as the main camera draws them now.
    bool BandOnScreen(engine::Vector2& low, engine::Vector2& high) const;

    float clock = 0;
};
