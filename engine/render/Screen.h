#pragma once

namespace engine {

// The size of the game's view in pixels. Set by the front end (or a test); one per runtime.
class Screen {
public:
    static int width();
    static int height();
    // Non-positive sizes are refused with an error, so conversions never divide by zero.
    static void SetSize(int w, int h);

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
};

}  // namespace engine
