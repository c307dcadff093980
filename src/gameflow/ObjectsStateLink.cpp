/*
 * Shows and hides the objects of a game state, using the open and close animations of those with
 * an AnimatedObject. Objects that the compared link also lists are left alone, so they stay
 * visible across a change of state.
 */
#include "src/gameflow/ObjectsStateLink.h"

#include "src/gameflow/AnimatedObject.h"

namespace Brio::GameState {

bool ObjectsStateLink::Contains(const engine::GameObject* go) const {
    for (const auto& o : RespectiveObjects)
        if (o.Get() == go) return true;
    return false;
}

void ObjectsStateLink::EnableObjects() const {
    for (const auto& ref : RespectiveObjects) {
        engine::GameObject* go = ref.Get();
        // Empty references are skipped.
        if (!go) continue;
        auto* animated = go->GetComponent<AnimatedObject>();
        if (!go->activeInHierarchy()) {
            go->SetActive(true);
            if (animated) animated->Open();
        } else if (animated && animated->IsClosing()) {
            // Still visible while its close animation runs: reopen it so the pending switch-off is dropped.
            animated->Open();
        }
    }
}

void ObjectsStateLink::CompareBeforeDisable(const ObjectsStateLink& comparingLink) const {
    for (const auto& ref : RespectiveObjects) {
        engine::GameObject* go = ref.Get();
        if (!go || comparingLink.Contains(go)) continue;
        // An animated object is not switched off here, as that would cut its close animation
        // short.
        if (auto* animated = go->GetComponent<AnimatedObject>())
            animated->Close();
        else
            go->SetActive(false);
    }
}

}  // namespace Brio::GameState
