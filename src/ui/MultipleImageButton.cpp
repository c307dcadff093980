/*
 * Routes the clicks of several child buttons to their own entries and shows the children that
 * match the current state. Start connects the clicks, SetState switches children and text, and
 * GetStateButton gives other components an entry to subscribe to.
 */
#include "src/ui/MultipleImageButton.h"

#include "engine/core/GameObject.h"
#include "src/foundation/DebugsController.h"

void MultipleImageButton::Start() {
    // By index rather than by entry address, so a list that grows later cannot leave a click
    // pointing at a moved entry.
    for (std::size_t i = 0; i < ButtonsData.size(); ++i) {
        if (!ButtonsData[i].button) continue;
        ButtonsData[i].button->onClick.AddListener(this, [this, i] {
            if (i < ButtonsData.size()) ButtonsData[i].OnButtonClicked();
        });
    }
}

// The text goes to hidden entries as well as shown ones; an empty newDisplay leaves the texts as
// they are.
void MultipleImageButton::SetState(ButtonState newState, const std::string& newDisplay) {
    for (auto& entry : ButtonsData) {
        if (entry.button) entry.button->gameObject().SetActive(entry.state == newState);
        if (!newDisplay.empty() && entry.textDisplay) entry.textDisplay->text = newDisplay;
    }
    state = newState;
}

void MultipleImageButton::SetState(bool newState, const std::string& newDisplay) {
    SetState(newState ? ButtonState::Active : ButtonState::Inactive, newDisplay);
}

// The pointer refers into ButtonsData, so do not keep it across a change to that list.
ImageButtonData* MultipleImageButton::GetStateButton(ButtonState wanted) {
    for (auto& entry : ButtonsData)
        if (entry.state == wanted) return &entry;
    Brio::DebugsController::Send("This Button Controller does not have type " + ToString(wanted),
                                 Brio::DebugsController::DebugType::Error);
    return nullptr;
}
