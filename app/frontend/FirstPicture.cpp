#include "app/frontend/FirstPicture.h"

#include <variant>

namespace frontend {

bool FirstPicture::Ready(const DrawList& picture, double seconds) {
    if (shown) return true;
    std::size_t faces = 0;
    for (const DrawList::Item& item : picture.items) faces += std::holds_alternative<DrawList::Polygon>(item) ? 1 : 0;
    // Logs drift in and out, so a few faces less counts as steady; a new lane adds many.
    steadyFrames = faces > 0 && faces <= lastFaces + lastFaces / 50 ? steadyFrames + 1 : 0;
    lastFaces = faces;
    shown = steadyFrames >= SettleFrames || !(seconds < MaxWait);
    return shown;
}

}  // namespace frontend
