#pragma once
#include <array>
#include <bitset>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// What a source reports once per frame: what is held down now. Edges (down and up this frame)
// and touch phases are worked out by the engine from one frame to the next.
struct InputSnapshot {
    struct Contact {
        int fingerId = 0;
        Vector2 position;      // pixels from the bottom-left corner
        bool canceled = false; // the system took the touch away; reported once, then dropped
    };
    std::bitset<KeyCodeCount> keys;
    std::array<bool, 3> mouseButtons{};  // left, right, middle
    Vector2 mousePosition;               // pixels from the bottom-left corner
    std::vector<Contact> touches;
};

// Feeds input to the engine: the desktop front end, or a test script. A press that starts and
// ends between two polls should be reported held for one poll, so it is not lost; a front end
// without a touch screen may report the left mouse button as finger 0.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputSnapshot& state) = 0;
};

}  // namespace engine
