#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "app/frontend/DrawList.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace frontend {

// The 3D world as screen polygons: each enabled renderer's shapes (a unit box when it has none)
// projected through a camera (perspective or orthographic), faces turned away culled, clipped at
// the near plane, shaded by one fixed light, farthest first so nearer faces cover farther ones.
// Objects outside the view are skipped before their faces are looked at; an object whose
// transform is not finite, and everything under a degenerate camera, is skipped.
class WorldDrawing {
public:
    // Where the light comes from (world space, towards the light): above, a little behind the
    // camera's usual place and to one side, so tops are brightest and the two visible sides differ.
    static constexpr engine::Vector3 LightDirection{-0.4f, 1.0f, 0.3f};
    static constexpr float Ambient = 0.5f;

    // Appends the world's polygons to `out`, farthest first. The buffers it works in are this
    // drawing's and are kept from one frame to the next, so a steady picture allocates nothing.
    void Draw(const engine::Camera& camera, std::vector<DrawList::Item>& out);
    // The same for one picture, with buffers of its own.
    static void Add(const engine::Camera& camera, std::vector<DrawList::Item>& out);

    // Whether a camera can project anything: finite pose, a field of view inside (0, 180) or a
    // positive orthographic size, a positive near plane before the far plane, a screen to draw on.
    static bool CameraUsable(const engine::Camera& camera);

    // The colour material slot `slot` is drawn in: a sprite's colour (times its material's main
    // colour, when it has one), a playing particle system's start colour, else the material's main
    // colour (grey without one). Nothing for a particle system that is not playing.
    static std::optional<engine::Color> SlotColor(const engine::Renderer& r, int slot);
    // Each channel brought into 0..1 (not-a-number as 0).
    static engine::Color Clamped(engine::Color c);

private:
    struct Order {
        std::uint32_t key;  // ascending key: descending depth
        std::uint32_t index;
    };
    void SortFarthestFirst();
    std::vector<DrawList::Polygon> polygons;  // slots; the first polygonCount are this frame's
    std::size_t polygonCount = 0;
    std::vector<Order> order, spare;
};

}  // namespace frontend
