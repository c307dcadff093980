#pragma once
#include <cstddef>

#include "app/frontend/DrawList.h"

namespace frontend {

// Holds the window's first picture back until the world in it has been built, so the window
// opens on the level rather than on an empty field while the lanes are laid out one per frame.
// After the first picture every picture is shown.
class FirstPicture {
public:
    static constexpr int SettleFrames = 3;   // frames without new world faces
    static constexpr double MaxWait = 2.0;   // seconds; a scene without a world is shown then

    // Whether the picture of this frame, `seconds` after the window opened, may be shown.
    bool Ready(const DrawList& picture, double seconds);

private:
    bool shown = false;
    std::size_t lastFaces = 0;
    int steadyFrames = 0;
};

}  // namespace frontend
