#pragma once
#include <string>

namespace frontend {

// The desktop window: runs frames of the current runtime at its target frame rate with the real
// elapsed time, feeds the window's input, reports focus and pause, and draws the scene graph.
// The header needs no SDL, so the program can ask for a window without knowing how it is made.
class SdlFrontEnd {
public:
    struct Limits {
        long long frames = -1;  // stop after this many frames; -1 no limit
        double seconds = -1;    // stop after this many real seconds; -1 no limit
    };
    enum class Result { Ran, Unavailable };

    // Runs until the window is closed, the app asks to quit, or a limit is reached. Unavailable
    // (with the reason in `error`) when no window could be opened; no frame has run then.
    // `acceptInvisible` takes the offscreen and dummy video drivers as a window (for --window).
    static Result Run(const Limits& limits, bool acceptInvisible, std::string& error);
};

}  // namespace frontend
