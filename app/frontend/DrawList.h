#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace frontend {

// One frame's picture as plain data, in drawing order (later items on top). Rectangles are in
// screen pixels from the bottom-left corner, like every screen point of the engine; the painter
// flips them for the window.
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
    using Item = std::variant<Quad, Label>;

    int screenWidth = 0, screenHeight = 0;
    engine::Color background = engine::Color::Black();
    std::vector<Item> items;
};

}  // namespace frontend
