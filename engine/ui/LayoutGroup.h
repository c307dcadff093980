#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Stacks the active children of its rectangle along one axis, with padding and spacing, and keeps
// each child's size. It lays out again before every draw (LateUpdate), and at once on request.
class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Axis axis = Axis::Vertical;
    float spacing = 0;
    Padding padding;
    // Where the children sit in the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
    Vector2 childAlignment{0, 1};

    void Rebuild();
    // Lays out the groups on `root` and everything below it, innermost first.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    void LateUpdate() override { Rebuild(); }
};

}  // namespace engine
