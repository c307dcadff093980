/*
 * Combines the canvas groups from an object upwards into one alpha or one flag, visiting them
 * through a shared walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

namespace {
template <class Fn>
void ForEachGroup(const GameObject& go, Fn&& fn) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group has no effect, not even its ignoreParentGroups.
            if (!g->enabled()) continue;
            fn(*g);
            stop = stop || g->ignoreParentGroups;
        }
        // Checked only after the whole object is done, so other groups beside the one that ignores
        // its parents still count.
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= Mathf::Clamp01(g.alpha); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
