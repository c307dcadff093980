/*
 * Keeps the view size in a service of the current runtime, which the getters and SetSize reach
 * through State().
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct ScreenState : EngineService {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
};
ScreenState& State() { return Runtime::Current().Service<ScreenState>(); }
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetSize(int w, int h) {
    // One bad side refuses both: 800 x 0 leaves the stored width and height as they were.
    if (w <= 0 || h <= 0) {
        Log::Error("Screen size must be positive, got " + std::to_string(w) + " x " + std::to_string(h) +
                   "; kept " + std::to_string(width()) + " x " + std::to_string(height()));
        return;
    }
    State().width = w;
    State().height = h;
}

}  // namespace engine
