#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonState.h"

// One state's child of a MultipleImageButton.
struct ImageButtonData {
    ButtonState state = ButtonState::Active;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> textDisplay;
    bool hasAnimations = false;
    engine::Ref<engine::Animator> anim;
    std::string clickedString;
    engine::Event<> OnClick;

    // Connects the child button's click to OnButtonClicked; the link ends with `owner`. The record
    // must then stay where it is (MultipleImageButton links its entries by index instead).
    void Init(const engine::Object* owner = nullptr);
    void OnButtonClicked();
};
