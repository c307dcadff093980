#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and gates a UI subtree. Nested groups multiply their alpha and combine their flags,
// up to a group that ignores its parents. A group that is not interactable or does not block
// raycasts lets clicks pass through to whatever lies beneath (a fading window, say).
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on `go` and its parents.
    static float AlphaOf(const GameObject& go);
    static bool AllowsInteraction(const GameObject& go);
    static bool BlocksRaycasts(const GameObject& go);
};

}  // namespace engine
