#pragma once
#include <bitset>

#include "engine/input/InputSource.h"

namespace engine {
class Selectable;
}

namespace frontend {

// An input source fed with the window's events between frames and polled once per frame.
// Nothing is lost between two polls: a key or button that goes down and up again is reported
// held for one poll, and the left button, which also stands for finger 0 (a desktop has no touch
// screen; the system turns real touches into mouse events), reports where it went down and then
// where it went up, so a quick flick between two frames still reads as a swipe.
//
// Escape is the desktop's pause key: it presses the game's pause button, and while the pause panel
// is open its continue, as a tap on them would (a covered or hidden button takes no press).
class EventInput : public engine::InputSource {
public:
    void KeyDown(engine::KeyCode key);
    void KeyUp(engine::KeyCode key);
    // Buttons 0 left, 1 right, 2 middle; others are ignored. Positions are screen pixels from the
    // bottom-left corner.
    void MouseDown(int button, engine::Vector2 position);
    void MouseUp(int button, engine::Vector2 position);
    void MouseMove(engine::Vector2 position);
    // The window lost focus: whatever is held is let go (after it has been reported).
    void ReleaseAll();

    void Poll(engine::InputSnapshot& state) override;

    // The pause key's press: what took it, or nullptr.
    static engine::Selectable* PressPauseKey();

private:
    struct Pointer {
        bool down = false;          // held, or let go but not yet reported where
        bool releasing = false;     // let go: ends once its last position has been reported
        bool reported = false;      // seen by a poll since it went down
        engine::Vector2 pressedAt;  // where it went down
        engine::Vector2 at;         // where it is now
        engine::Vector2 shownAt;    // where the last poll reported it
    };

    // Held now; seen held by a poll since going down; went down and up unseen.
    std::bitset<engine::KeyCodeCount> keys, keysSeen, keyTaps;
    bool buttons[3]{}, buttonsSeen[3]{}, buttonTaps[3]{};
    Pointer pointer;
    engine::Vector2 mouse;
};

}  // namespace frontend
