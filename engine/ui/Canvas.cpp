/*
 * Finds the canvas at the head of a UI tree, resolves drawing order through parent canvases, and
 * fits root canvases to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Does not stop at the first canvas found, so the topmost one wins.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::EffectiveSortingOrder() {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    // Not being a root guarantees a canvas above. The search starts at the parent so that it
    // cannot find this canvas again and recurse forever.
    Canvas* parentCanvas = transform().parent()->gameObject().GetComponentInParent<Canvas>();
    return parentCanvas->EffectiveSortingOrder();
}

void Canvas::ForceUpdateCanvases() {
    for (LayoutGroup* g : FindObjectsOfType<LayoutGroup>()) g->Rebuild();
}

Vector2 Canvas::ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::FitRootToScreen() {
    if (!isRootCanvas()) return;
    Vector2 s = ScreenSize();
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = s;
    }
    // Half the screen size puts the lower left corner at the world origin: a 1920 by 1080 screen
    // centres at (960, 540).
    transform().SetPosition({s.x * 0.5f, s.y * 0.5f, 0});
    transform().SetRotation(Quaternion::Identity());
    transform().SetLocalScale(Vector3::One());
}

}  // namespace engine
