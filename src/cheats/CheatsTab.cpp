/*
 * Links both looks of the tab's button to one event, so a click counts whichever look is showing,
 * and switches the header and its page together. A missing page is skipped without a report.
 */
#include "src/cheats/CheatsTab.h"

#include "src/foundation/DebugsController.h"

namespace Brio::Cheats {

void CheatsTab::AddListeners(const engine::Object* owner) {
    if (!button) {
        Brio::DebugsController::MissingReference("button");
        return;
    }
    for (ButtonState look : {ButtonState::Active, ButtonState::Inactive})
        if (ImageButtonData* data = button->GetStateButton(look)) data->OnClick.Subscribe(owner, [this] { InvokeEvent(); });
}

void CheatsTab::UpdateState(bool newState) {
    if (button) button->SetState(newState, "");
    if (TargetParent) TargetParent->SetActive(newState);
}

}  // namespace Brio::Cheats
