#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

// One slot of the rack (or of the magnet). Its item, when there is one, is the first child of
// itemParent.
class Slot : public engine::Component {
public:
    // Triggers "Receive" and "ExtraSlot"; bools "Warning" and "WarningLast".
    engine::Ref<engine::Animator> slotAnimator;
    engine::Ref<engine::Transform> itemParent;

    // The item object in the slot, or nullptr.
    engine::GameObject* Item() const;
};
