#pragma once
#include <optional>

#include "app/frontend/DrawList.h"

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
    static DrawList Build();

    // The colour a renderer's first material slot is drawn with (WorldDrawing::SlotColor).
    static std::optional<engine::Color> RendererColor(const engine::Renderer& r);

private:
    static void AddWorld(DrawList& list, const engine::Camera& camera);
    static void AddUi(DrawList& list);
    static void AddGraphic(DrawList& list, engine::Graphic& g);
};

}  // namespace frontend
