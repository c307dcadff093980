/*
 * Gives access to the object held in a slot by reading the hierarchy directly, so nothing is
 * cached and any reparenting shows at once.
 */
#include "src/rack/Slot.h"

engine::GameObject* Slot::Item() const {
    engine::Transform* parent = itemParent.Get();
    if (!parent || parent->childCount() == 0) return nullptr;
    return &parent->GetChild(0)->gameObject();
}
