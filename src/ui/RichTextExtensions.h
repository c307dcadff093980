#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Brio::UI::RichText {

// Wraps texts in the tags of the rich-text renderer; each call returns a new string.
class RichTextExtensions {
public:
    // "<color=#RRGGBBAA>text</color>"
    static std::string SetColor(std::string_view text, engine::Color targetColor);
    static std::string SetSize(std::string_view text, int size);
    // The space goes before the text, so there is no closing tag.
    static std::string SetHorizontalSpace(std::string_view text, int spacing);
    static std::string SetVerticalOffset(std::string_view text, int offset);
    static std::string SetBold(std::string_view text);
    static std::string SetUnderline(std::string_view text);
};

}  // namespace Brio::UI::RichText
