#pragma once
#include <optional>

namespace frontend {

// Turns the window's state changes into the application's focus and pause callbacks of the
// current runtime, once per real change: a window that is minimised twice pauses once.
class AppLifecycle {
public:
    enum class WindowEvent { FocusGained, FocusLost, Shown, Hidden, Minimized, Restored };

    void OnWindowEvent(WindowEvent e);

    // Nothing is known of the focus until the first focus event, which is always passed on (the
    // game hears of its focus at start); the app starts unpaused.
    std::optional<bool> focused() const { return focus; }
    bool paused() const { return pausedNow; }

private:
    void SetFocus(bool f);
    void SetPaused(bool p);

    std::optional<bool> focus;
    bool pausedNow = false;
};

}  // namespace frontend
