#include "engine/ui/Text.h"

#include <array>

namespace engine {

namespace {
bool IsKnownTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    std::size_t end = tag.find_first_of("= ");
    std::string_view name = tag.substr(0, end);
    static constexpr std::array<std::string_view, 8> known{"b", "i", "u", "s", "color", "size", "space", "voffset"};
    for (auto k : known)
        if (name == k) return true;
    return false;
}
}  // namespace

std::string Text::StripTags(std::string_view rich) {
    std::string out;
    out.reserve(rich.size());
    std::size_t i = 0;
    while (i < rich.size()) {
        if (rich[i] == '<') {
            std::size_t close = rich.find('>', i + 1);
            if (close != std::string_view::npos && IsKnownTag(rich.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(rich[i++]);
    }
    return out;
}

std::string Text::ColorTag(std::string_view text, Color color) {
    return "<color=" + color.ToHex() + ">" + std::string(text) + "</color>";
}

std::string Text::PlainText() const { return richText ? StripTags(text) : text; }

}  // namespace engine
