/*
 * Edits one snapshot of what is held now and copies it out whole at each poll. Changes persist
 * from poll to poll, except that a cancelled contact leaves after the poll that reports it. Phases
 * and edges are not made here; InputService derives them from successive polls.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::PressKey(KeyCode key) {
    if (key != KeyCode::None) held.keys.set(static_cast<std::size_t>(key));
}

void ScriptedInput::ReleaseKey(KeyCode key) {
    if (key != KeyCode::None) held.keys.reset(static_cast<std::size_t>(key));
}

void ScriptedInput::PressMouse(int button) {
    if (button >= 0 && button < 3) held.mouseButtons[static_cast<std::size_t>(button)] = true;
}

void ScriptedInput::ReleaseMouse(int button) {
    if (button >= 0 && button < 3) held.mouseButtons[static_cast<std::size_t>(button)] = false;
}

void ScriptedInput::MoveMouse(Vector2 position) { held.mousePosition = position; }

// Points into held.touches, so the result holds only until that vector changes; null when the
// finger is not down.
InputSnapshot::Contact* ScriptedInput::Find(int fingerId) {
    auto it = std::find_if(held.touches.begin(), held.touches.end(),
                           [fingerId](const InputSnapshot::Contact& c) { return c.fingerId == fingerId; });
    return it == held.touches.end() ? nullptr : &*it;
}

void ScriptedInput::TouchDown(int fingerId, Vector2 position) {
    if (auto* c = Find(fingerId))
        c->position = position;
    else
        held.touches.push_back({fingerId, position, false});
}

void ScriptedInput::TouchMove(int fingerId, Vector2 position) {
    if (auto* c = Find(fingerId)) c->position = position;
}

void ScriptedInput::TouchUp(int fingerId) {
    // The contact just vanishes; InputService reads its absence at the next poll as Ended.
    std::erase_if(held.touches, [fingerId](const InputSnapshot::Contact& c) { return c.fingerId == fingerId; });
}

void ScriptedInput::CancelTouch(int fingerId) {
    if (auto* c = Find(fingerId)) c->canceled = true;
}

void ScriptedInput::Poll(InputSnapshot& state) {
    // The copy comes first: erasing before it would drop a cancelled contact unseen, and the
    // finger would read as Ended, not Canceled.
    state = held;
    // A cancelled touch is reported once.
    std::erase_if(held.touches, [](const InputSnapshot::Contact& c) { return c.canceled; });
}

}  // namespace engine
