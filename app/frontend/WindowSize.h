#pragma once
#include "engine/core/Math.h"

namespace frontend {

// The window shows the engine's screen (Screen::width() x Screen::height(), a phone in portrait
// by default) scaled to fit the desktop; the game keeps seeing the screen's own pixels.
class WindowSize {
public:
    struct Size {
        int width = 0, height = 0;
    };

    // The largest size of the screen's shape that fits in nine tenths of the desktop's free area,
    // never larger than the screen itself and never smaller than one pixel a side. An unknown
    // desktop (zero or negative sizes) gives the screen's size.
    static Size Fit(int screenWidth, int screenHeight, int desktopWidth, int desktopHeight);

    // A pixel of the window's picture (origin top left, y down) as a screen point of the engine
    // (origin bottom left, y up), at the pixel's centre.
    static engine::Vector2 ToScreenPoint(int x, int y, int screenHeight);
};

}  // namespace frontend
