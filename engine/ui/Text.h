#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

// A text on a canvas. `text` may hold rich-text tags (b, i, u, color, size, space, voffset),
// which the front end renders.
class Text : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    std::string text;
    float fontSize = 36;
    bool richText = true;
    Alignment alignment = Alignment::Center;

    // The text without its rich-text tags, for measuring and plain drawing.
    std::string PlainText() const;
    static std::string StripTags(std::string_view richText);
    // `text` in a colour tag: "<color=#RRGGBBAA>text</color>".
    static std::string ColorTag(std::string_view text, Color color);
};

}  // namespace engine
