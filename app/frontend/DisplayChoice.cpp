/*
 * Picks the start mode by precedence: headless beats window, and the display counts only when
 * neither flag is given.
 */
#include "app/frontend/DisplayChoice.h"

namespace frontend {

bool DisplayChoice::HasDisplay(const Environment& env) {
    // Calling an empty std::function would throw, so no reader means no display.
    if (!env) return false;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = env(name);
        if (value && *value) return true;
    }
    return false;
}

DisplayChoice::Mode DisplayChoice::Choose(bool headless, bool window, bool hasDisplay) {
    if (headless) return Mode::Headless;
    if (window) return Mode::RequireWindow;
    return hasDisplay ? Mode::TryWindow : Mode::Headless;
}

}  // namespace frontend
