#pragma once
#include "engine/core/Event.h"

// A UI element of a group in which one member at a time is selected.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    // Raised with (element, new state) when the element is selected or deselected.
    virtual engine::Event<ISelectable*, bool>& OnSelect() = 0;
    virtual void SetSelection(bool state) = 0;
};
