#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A rectangle in a rect transform's own space, measured from its pivot.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
};

// The UI layout of an object: anchors in its parent's rectangle, a size and a pivot. It sits beside
// the object's Transform, whose local position stays the one source of the object's place (so
// tweens of the local position move UI elements too); the anchored position is read from it.
// Screen space is in pixels with the origin at the bottom left and y up; under a screen-space
// canvas one world unit is one pixel.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    // The pivot's offset from the anchor reference point in the parent's rectangle.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    Rect rect() const;
    // The parent's rect transform, if the parent has one.
    RectTransform* parentRect() const;

    // World positions of the corners: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // A screen point in this rectangle's local space (screen-space canvas, no camera). False when
    // the rectangle is seen edge-on or collapsed to nothing, leaving `localPoint` untouched.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

private:
    Vector2 AnchorReference() const;
};

}  // namespace engine
