#pragma once
#include "engine/input/InputSource.h"

namespace engine {

// An input source driven by test code: what it holds is reported at every frame until changed.
class ScriptedInput : public InputSource {
public:
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressMouse(int button = 0);
    void ReleaseMouse(int button = 0);
    void MoveMouse(Vector2 position);
    // A finger goes down (or, if already down, moves), moves, lifts, or is taken away by the system.
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void CancelTouch(int fingerId);

    void Poll(InputSnapshot& state) override;

private:
    InputSnapshot::Contact* Find(int fingerId);
    InputSnapshot held;
};

}  // namespace engine
