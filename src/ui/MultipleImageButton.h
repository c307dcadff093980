#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/ui/ImageButtonData.h"

// A button with one child per state, showing the child of the state last set.
class MultipleImageButton : public engine::Component {
public:
    std::vector<ImageButtonData> ButtonsData;
    ButtonState state = ButtonState::Active;

    void SetState(ButtonState newState, const std::string& newDisplay);
    void SetState(bool newState, const std::string& newDisplay);
    // The first entry of a state; nothing (and an error) when there is none.
    ImageButtonData* GetStateButton(ButtonState wanted);
    void GenericInactiveFeedback() {}

protected:
    void Start() override;
};
