/*
 * Scales the screen down to the desktop with one factor for both sides, and turns window pixels
 * into engine points.
 */
#include "app/frontend/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace frontend {

WindowSize::Size WindowSize::Fit(int screenWidth, int screenHeight, int desktopWidth, int desktopHeight) {
    screenWidth = std::max(screenWidth, 1);
    screenHeight = std::max(screenHeight, 1);
    if (desktopWidth <= 0 || desktopHeight <= 0) return {screenWidth, screenHeight};
    // A 1000 x 2000 screen on a 1920 x 1000 desktop gets min(1, 1.728, 0.45), so 450 x 900.
    double scale = std::min({1.0, 0.9 * desktopWidth / screenWidth, 0.9 * desktopHeight / screenHeight});
    // The tiny addition keeps a product that rounding left just under a whole number from losing a
    // pixel.
    return {std::max(1, static_cast<int>(std::floor(screenWidth * scale + 1e-9))),
            std::max(1, static_cast<int>(std::floor(screenHeight * scale + 1e-9)))};
}

engine::Vector2 WindowSize::ToScreenPoint(int x, int y, int screenHeight) {
    // With a height of 100, row 0 becomes 99.5 and row 99 becomes 0.5.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(screenHeight - y) - 0.5f};
}

}  // namespace frontend
