#pragma once
#include <string>
#include <vector>

#include "app/frontend/DrawList.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Transform;
namespace testing {
class World;
}
}  // namespace engine

// What the tests that read the game's picture share: the start scene opened as a player meets it,
// and the screen box of what an object draws.
namespace picture {

struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x0 > x1; }
    void Add(engine::Vector2 p);
    bool Holds(const Bounds& b, float slack = 0.5f) const {
        return !b.empty() && b.x0 >= x0 - slack && b.x1 <= x1 + slack && b.y0 >= y0 - slack && b.y1 <= y1 + slack;
    }
    float area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
    bool Inside(float w, float h) const { return !empty() && x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
    bool Meets(float w, float h) const { return !empty() && x1 > 0 && y1 > 0 && x0 < w && y0 < h; }
};

// Whether `t` is `root`'s transform or one below it.
bool Under(const engine::Transform* t, const engine::GameObject& root);
// The faces drawn by `root` and everything below it, in drawing order.
std::vector<const frontend::DrawList::Polygon*> FacesOf(const frontend::DrawList& list, const engine::GameObject& root);
Bounds BoundsOf(const std::vector<const frontend::DrawList::Polygon*>& faces);

// The start scene in the window's 9:16 shape, past its first frames.
void OpenStartScene(engine::testing::World& world);
// Reloads the game scene on the level of that index (0 the first), as the level list opens it.
void OpenLevel(engine::testing::World& world, int index);
// Clicks the level's start button, as the player's tap on it does.
void PressStart();
// The button of that name that is shown, or null.
engine::Button* ButtonNamed(const std::string& name);

}  // namespace picture
