#pragma once
#include "engine/core/Math.h"

// An object that accepts taps.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    // Whether the object accepts touches now.
    virtual bool State() const = 0;
    virtual void SetState(bool state) = 0;
    // The object was tapped; the world x and y of the tap.
    virtual void Touched(engine::Vector2 touchPos) = 0;
    // Re-evaluates the touchable state.
    virtual bool UpdateState() = 0;
};
