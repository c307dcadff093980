#pragma once
#include <optional>

#include "app/frontend/DrawList.h"
#include "app/frontend/WorldDrawing.h"

namespace engine {
class Camera;
class Graphic;
class Renderer;
}  // namespace engine

namespace frontend {

// Reads the current runtime's scene graph into a DrawList: the world from the main camera as
// shaded faces of the renderers' shapes (farthest first, see WorldDrawing), then the UI of every root canvas in the order it takes clicks (higher sorting order on
// top, later in the hierarchy on top), so what is drawn on top is what a click reaches.
class DrawListBuilder {
public:
    // A picture built afresh, for one look at the scene.
    static DrawList Build();
    // The picture into `list`, whose buffers (and this builder's) are kept from frame to frame,
    // as the program keeps them: a steady scene then costs no fresh memory.
    void Build(DrawList& list);

    // The colour a renderer's first material slot is drawn with (WorldDrawing::SlotColor).
    static std::optional<engine::Color> RendererColor(const engine::Renderer& r);

private:
    struct UiEntry {
        int order;
        std::size_t index;
        engine::Graphic* graphic;
    };
    void AddUi(DrawList& list);
    static void AddGraphic(DrawList& list, engine::Graphic& g);

    WorldDrawing world;
    std::vector<UiEntry> uiEntries;
};

}  // namespace frontend
