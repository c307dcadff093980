#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Renderer;
}

namespace frontend {

// One frame's picture as plain data, in drawing order (later items on top): the world's faces
// farthest first, then the UI. Points are in screen pixels from the bottom-left corner, like every
// screen point of the engine; the painter flips them for the window.
struct DrawList {
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
    };
    // A filled rectangle: a world object's quad or a UI image.
    struct Quad {
        enum class Fill { Whole, Horizontal, Vertical, Radial };
        Box box;
        engine::Color color;
        Fill fill = Fill::Whole;
        float fillAmount = 1;  // the part shown: from the left, from the bottom, or clockwise from the top
    };
    // A UI text, tags stripped, laid out in its box.
    struct Label {
        enum class Align { Left, Center, Right };
        Box box;
        engine::Color color;
        std::string text;
        float fontSize = 36;  // pixels
        Align align = Align::Center;
    };
    // A face of the world: a filled convex polygon in screen pixels, already shaded and clipped to
    // the near plane. `renderer` says whose it is (valid for the frame it was built in) and `depth`
    // how far its farthest corner lies in front of the camera. Only the first `count` points are
    // the face's; the rest hold nothing of meaning.
    struct Polygon {
        static constexpr int MaxPoints = 16;
        engine::Vector2 points[MaxPoints];
        int count = 0;
        engine::Color color;
        float depth = 0;
        const engine::Renderer* renderer = nullptr;
    };
    using Item = std::variant<Quad, Label, Polygon>;

    int screenWidth = 0, screenHeight = 0;
    engine::Color background = engine::Color::Black();
    std::vector<Item> items;
};

}  // namespace frontend
