#pragma once
#include <functional>

namespace frontend {

// Whether the program opens a window or runs headless. Headless is the default wherever there is
// no display, so tests and CI never need one.
class DisplayChoice {
public:
    enum class Mode {
        Headless,       // run the headless loop
        TryWindow,      // a display seems to be there: open a window, else fall back to headless
        RequireWindow,  // --window: open a window (any video driver, dummy ones included) or fail
    };

    // Reads an environment variable; nullptr when it is not set.
    using Environment = std::function<const char*(const char*)>;

    // DISPLAY or WAYLAND_DISPLAY set to something non-empty.
    static bool HasDisplay(const Environment& env);
    // From the --headless and --window flags (the caller refuses both at once) and the environment.
    static Mode Choose(bool headless, bool window, bool hasDisplay);
};

}  // namespace frontend
