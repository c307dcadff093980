/*
 * Collects the selectables on its object and below it at Awake, subscribes to each, and clears the
 * rest when one reports being selected.
 */
#include "src/ui/SingleSelectButtonController.h"

#include "engine/core/GameObject.h"

namespace Brio::UI {

void SingleSelectButtonController::Awake() {
    Selectables.clear();
    members.clear();
    for (auto* c : gameObject().GetComponentsInChildren<engine::Component>(true)) {
        if (auto* s = dynamic_cast<ISelectable*>(c)) {
            // Both lists grow together, so an index means the same component in each.
            Selectables.push_back(s);
            members.emplace_back(c);
        }
    }
    for (auto* s : Selectables) s->OnSelect().Subscribe(this, &SingleSelectButtonController::SelectButton);
}

void SingleSelectButtonController::SelectButton(ISelectable* wasSelected, bool state) {
    // Members deselected below may report false in turn; ignoring that keeps one selection from
    // setting off another round.
    if (!state) return;
    for (std::size_t i = 0; i < Selectables.size(); ++i)
        if (Selectables[i] != wasSelected && members[i]) Selectables[i]->SetSelection(false);
}

}  // namespace Brio::UI
