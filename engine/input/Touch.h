#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are in pixels from the bottom-left corner.
struct Touch {
    int fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
