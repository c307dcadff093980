#include "app/frontend/EventInput.h"

namespace frontend {

using engine::KeyCode;
using engine::Vector2;

void EventInput::KeyDown(KeyCode key) {
    if (key == KeyCode::None) return;
    auto i = static_cast<std::size_t>(key);
    if (keys.test(i)) return;
    keys.set(i);
    keysSeen.reset(i);
}

void EventInput::KeyUp(KeyCode key) {
    if (key == KeyCode::None) return;
    auto i = static_cast<std::size_t>(key);
    if (keys.test(i) && !keysSeen.test(i)) keyTaps.set(i);
    keys.reset(i);
}

void EventInput::MouseDown(int button, Vector2 position) {
    mouse = position;
    if (button == 0) {
        pointer = Pointer{};
        pointer.down = true;
        pointer.pressedAt = pointer.at = position;
    } else if (button > 0 && button < 3 && !buttons[button]) {
        buttons[button] = true;
        buttonsSeen[button] = false;
    }
}

void EventInput::MouseUp(int button, Vector2 position) {
    mouse = position;
    if (button == 0) {
        if (!pointer.down) return;
        pointer.at = position;
        pointer.releasing = true;
    } else if (button > 0 && button < 3) {
        if (buttons[button] && !buttonsSeen[button]) buttonTaps[button] = true;
        buttons[button] = false;
    }
}

void EventInput::MouseMove(Vector2 position) {
    mouse = position;
    if (pointer.down && !pointer.releasing) pointer.at = position;
}

void EventInput::ReleaseAll() {
    keyTaps |= keys & ~keysSeen;
    keys.reset();
    for (int b = 1; b < 3; ++b) {
        if (buttons[b] && !buttonsSeen[b]) buttonTaps[b] = true;
        buttons[b] = false;
    }
    if (pointer.down) pointer.releasing = true;
}

void EventInput::Poll(engine::InputSnapshot& state) {
    state = engine::InputSnapshot{};
    state.keys = keys | keyTaps;
    keysSeen |= keys;
    keyTaps.reset();
    for (int b = 1; b < 3; ++b) {
        auto i = static_cast<std::size_t>(b);
        state.mouseButtons[i] = buttons[b] || buttonTaps[b];
        buttonsSeen[b] = buttonsSeen[b] || buttons[b];
        buttonTaps[b] = false;
    }
    state.mousePosition = mouse;
    if (!pointer.down) return;
    // Let go once the poll has seen where it ended.
    if (pointer.releasing && pointer.reported && pointer.at == pointer.shownAt) {
        pointer.down = false;
        return;
    }
    // First where it went down, then where it is.
    Vector2 shown = pointer.reported ? pointer.at : pointer.pressedAt;
    pointer.reported = true;
    pointer.shownAt = shown;
    state.mouseButtons[0] = true;
    state.mousePosition = shown;
    state.touches.push_back({0, shown, false});
}

}  // namespace frontend
