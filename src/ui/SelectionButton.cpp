/*
 * Announces the new selection state to subscribers first, then updates the button's look.
 */
#include "src/ui/SelectionButton.h"

void SelectionButton::SetSelection(bool state) {
    if (onSelect.Count() > 0) onSelect.Raise(this, state);
    if (Button) Button->SetState(state, "");
}
