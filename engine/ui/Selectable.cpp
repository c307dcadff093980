/*
 * Ties an element to the one selection held by UiInput: Select replaces it, IsSelected compares
 * with it, and disabling the selected element clears it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiInput.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() { UiInput::SetSelected(this); }

bool Selectable::IsSelected() const { return UiInput::Selected() == this; }

void Selectable::OnDisable() {
    if (IsSelected()) UiInput::SetSelected(nullptr);
}

}  // namespace engine
