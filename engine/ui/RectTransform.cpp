/*
 * Computes a UI rectangle's size and place from its anchors, its pivot and its parent's rectangle.
 * Sizes are worked out on each call by climbing the parents, with nothing cached, while the place
 * is read from the Transform's local position. Hit tests carry a screen point into local space and
 * compare it with the same rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// sizeDelta is added to the span between the anchors. In a parent 400 wide, anchors 0 and 1 with
// sizeDelta.x -20 give a width of 380, and a centred pivot puts x at -190. When the direct parent
// has no RectTransform, the anchors have no effect.
Rect RectTransform::rect() const {
    Vector2 size = sizeDelta;
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        size.x += pr.width * (anchorMax.x - anchorMin.x);
        size.y += pr.height * (anchorMax.y - anchorMin.y);
    } else if (gameObject().GetComponent<Canvas>()) {
        // A root canvas covers the screen.
        size = Canvas::ScreenSize();
    }
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The result is in the parent's local space, measured from its pivot. With a centred parent 400
// wide, anchors 0 to 1 and pivot x 0.25, it is -200 + 400 * 0.25 = -100. Without a parent
// rectangle it is zero, so anchored and local positions agree.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform().localPosition();
    return Vector2{lp.x, lp.y} - AnchorReference();
}

// Only the local position is stored, so set the anchors, pivot and size first: changing them later
// moves the reference point and thereby the anchored position.
void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector3 lp = transform().localPosition();
    Vector2 ref = AnchorReference();
    transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    // The view ray of a screen-space canvas runs along +z through the pixel; meet it with the
    // rectangle's plane, so tilted rectangles map right too.
    const Transform& t = transform();
    Vector3 normal = t.forward();
    Vector3 origin{screenPoint.x, screenPoint.y, 0};
    Vector3 dir{0, 0, 1};
    float denom = Vector3::Dot(dir, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    // Solves for the distance at which the ray's point, less the rectangle's position, is
    // perpendicular to the normal.
    float dist = Vector3::Dot(t.position() - origin, normal) / denom;
    Vector3 local = t.InverseTransformPoint(origin + dir * dist);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    Vector3 s = t.lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

}  // namespace engine
