/*
 * Pairs a selection event with a button's look, so group controllers and feedbacks can work with
 * it through ISelectable.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/ui/ISelectable.h"
#include "src/ui/MultipleImageButton.h"

// A tab-like button: Active look when selected, Inactive otherwise.
class SelectionButton : public engine::Component, public ISelectable {
public:
    engine::Event<ISelectable*, bool>& OnSelect() override { return onSelect; }
    void SetSelection(bool state) override;

    // May be unset; SetSelection still raises the event then.
    engine::Ref<MultipleImageButton> Button;

private:
    engine::Event<ISelectable*, bool> onSelect;
};
