#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// This frame's input: held, went down this frame, went up this frame. It changes only at the
// frame's input step, so every callback of a frame sees the same state.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // 0 left, 1 right, 2 middle; other numbers read as not pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition();

    static int touchCount();
    // An index outside [0, touchCount) is an error and gives a touch with fingerId -1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // "Horizontal": right arrow or D +1, left arrow or A -1; "Vertical": up arrow or W +1, down
    // arrow or S -1; both directions at once give 0. Other names are an error and give 0.
    static float GetAxisRaw(const std::string& axisName);

    static void SetSource(std::unique_ptr<InputSource> source);
};

}  // namespace engine
