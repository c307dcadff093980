#pragma once
#include <string>
#include <string_view>

namespace engine {

// The rich-text tags of texts and log lines (b, i, u, s, color, size, space, voffset). Anything
// else between angle brackets is ordinary text and stays.
class RichText {
public:
    // The text without its tags.
    static std::string Strip(std::string_view rich);
    // The text with colour, bold, italic, underline and strike tags turned into terminal escape
    // codes (24-bit colour) and the other tags dropped; ends reset when it changed anything.
    static std::string ToTerminal(std::string_view rich);
};

}  // namespace engine
