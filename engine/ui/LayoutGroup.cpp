/*
 * Places the active children of a rectangle one after another by writing their anchors, sizes and
 * local positions. Rebuild measures the children first, then walks a cursor along the main axis
 * and aligns each child on the cross axis by its share of the free space.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Rebuild() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self || !isActiveAndEnabled()) return;
    Rect area = self->rect();

    std::vector<RectTransform*> kids;
    for (Transform* t : transform().Children())
        if (t->gameObject().activeSelf())
            if (auto* rt = t->gameObject().GetComponent<RectTransform>()) kids.push_back(rt);

    // Children are placed by their top-left corner, so pin their anchors there, keeping their size.
    std::vector<Vector2> sizes;
    // The size is read before the anchors change, because rect() depends on them. Once both
    // anchors meet, the parent adds nothing and sizeDelta alone is the size.
    for (RectTransform* k : kids) {
        Vector2 s = k->rect().size();
        k->anchorMin = k->anchorMax = {0, 1};
        k->sizeDelta = s;
        sizes.push_back(s);
    }

    const bool vertical = axis == Axis::Vertical;
    float content = 0;
    for (Vector2 s : sizes) content += vertical ? s.y : s.x;
    // Two children have one gap between them. The empty check keeps the unsigned size() - 1 from
    // wrapping.
    if (!sizes.empty()) content += spacing * static_cast<float>(sizes.size() - 1);
    float innerW = area.width - padding.left - padding.right;
    float innerH = area.height - padding.top - padding.bottom;
    float freeMain = (vertical ? innerH : innerW) - content;

    // Vertical example: inner height 180, top padding 10, two children of 50 and spacing 10 leave
    // 70 free. Alignment y 1 starts at 10, 0.5 at 45, 0 at 80. Oversized content makes freeMain
    // negative, so with y 1 it runs out at the bottom.
    float cursor = vertical ? padding.top + freeMain * (1 - childAlignment.y) : padding.left + freeMain * childAlignment.x;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        RectTransform* k = kids[i];
        Vector2 s = sizes[i];
        float left, top;  // offsets of the child's top-left corner from the area's top-left
        if (vertical) {
            top = cursor;
            left = padding.left + (innerW - s.x) * childAlignment.x;
            cursor += s.y + spacing;
        } else {
            left = cursor;
            top = padding.top + (innerH - s.y) * (1 - childAlignment.y);
            cursor += s.x + spacing;
        }
        Vector3 lp = k->transform().localPosition();
        // Local positions are measured from the parent's pivot and mark the child's own pivot, so
        // the corner offset is shifted by the pivot's share of the size.
        float x = area.xMin() + left + k->pivot.x * s.x;
        float y = area.yMax() - top - (1 - k->pivot.y) * s.y;
        k->transform().SetLocalPosition({x, y, lp.z});
    }
}

void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<LayoutGroup*> groups = root.gameObject().GetComponentsInChildren<LayoutGroup>();
    std::reverse(groups.begin(), groups.end());
    for (LayoutGroup* g : groups) g->Rebuild();
}

}  // namespace engine
