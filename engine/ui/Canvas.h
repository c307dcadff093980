#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

// The root of a screen-space UI tree. Canvases draw and take clicks in ascending sorting order
// (later-created ones on top among equal orders); inside a canvas, later siblings are on top.
// A nested canvas keeps its parent's order unless it overrides sorting.
class Canvas : public Component {
public:
    Canvas() { membership.Join(this); }

    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order this canvas draws at: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder();

    // Lays out every layout group now, as the system does before it measures rectangles.
    static void ForceUpdateCanvases();

    // The screen in pixels, which every root canvas covers.
    static Vector2 ScreenSize();

    void Awake() override { FitRootToScreen(); }
    void LateUpdate() override { FitRootToScreen(); }
    // A root canvas sits centred on the screen, so its world units are pixels.
    void FitRootToScreen();

private:
    Registry<Canvas>::Membership membership;
};

}  // namespace engine
