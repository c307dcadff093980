#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A clickable button. Scene data wires persistent listeners to `onClick`; code adds run-time ones.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    // A player's click: raises onClick when the button can react; true when it did.
    bool Click();
    void OnPointerClick() override { Click(); }
};

}  // namespace engine
