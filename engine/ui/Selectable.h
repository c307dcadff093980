#pragma once
#include "engine/core/Component.h"

namespace engine {

// A UI element the player can click or focus. It reacts only while active, enabled,
// interactable, and not inside a canvas group that forbids interaction.
class Selectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
    // Makes this the selected element (the previous one is deselected first).
    void Select();
    bool IsSelected() const;

    // A click that reached this element; only called while it is interactable.
    virtual void OnPointerClick() {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnDisable() override;
};

}  // namespace engine
