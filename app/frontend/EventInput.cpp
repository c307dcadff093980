/*
 * Window events set held, seen and tapped flags, and Poll turns these into a fresh snapshot and
 * moves them on. Keys and the right and middle buttons share one scheme: a release before any poll
 * has seen the press leaves a tap, which the next poll reports once. The left button goes through
 * Pointer instead, because the places of its press and its release must both be reported. Escape
 * also clicks a UI button at once, inside KeyDown, without waiting for Poll.
 */
#include "app/frontend/EventInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "src/screens/SettingsManager.h"

namespace frontend {

using engine::KeyCode;
using engine::Vector2;

void EventInput::KeyDown(KeyCode key) {
    if (key == KeyCode::None) return;
    auto i = static_cast<std::size_t>(key);
    // A key already held is ignored, so key repeat from the system does not press the pause button
    // over and over.
    if (keys.test(i)) return;
    keys.set(i);
    keysSeen.reset(i);
    if (key == KeyCode::Escape) PressPauseKey();
}

engine::Selectable* EventInput::PressPauseKey() {
    for (SettingsManager* settings : engine::FindObjectsOfType<SettingsManager>()) {
        if (settings->isMenu) continue;
        const engine::GameObject* panel = settings->settingsWindow.Get();
        const engine::GameObject* sure = settings->areYouSureWindow.Get();
        engine::Button* button = settings->settingsButton.Get();
        // Asked before the panel, so with both windows open it is this one's continue button that
        // gets pressed.
        if (sure && sure->activeInHierarchy())
            button = settings->continueButton2.Get();
        else if (panel && panel->activeInHierarchy())
            button = settings->continueButton.Get();
        auto* rect = button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !button->gameObject().activeInHierarchy()) continue;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their average is the button's centre. The
        // first usable button ends the search, even if the click there reaches nothing.
        return engine::UiInput::Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    return nullptr;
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
    // After the release the end point is frozen, or later moves would shift it before a poll has
    // reported it.
    if (pointer.down && !pointer.releasing) pointer.at = position;
}

void EventInput::ReleaseAll() {
    // The rule of KeyUp for all keys at once: those held but not yet seen become taps.
    keyTaps |= keys & ~keysSeen;
    keys.reset();
    for (int b = 1; b < 3; ++b) {
        if (buttons[b] && !buttonsSeen[b]) buttonTaps[b] = true;
        buttons[b] = false;
    }
    // No position comes with this call, so the pointer ends where it was last seen.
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
    // A flick from (10, 10) to (50, 10) between two polls takes three: the first reports (10, 10),
    // the second (50, 10), and the third finds that end already shown and lets go. A click without
    // movement is held for one poll.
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
