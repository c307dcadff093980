/*
 * Leaves tag parsing to RichText. With richText off, PlainText returns the string unchanged, so
 * anything resembling a tag stays in it.
 */
#include "engine/ui/Text.h"

#include "engine/core/RichText.h"

namespace engine {

std::string Text::StripTags(std::string_view rich) { return RichText::Strip(rich); }

std::string Text::ColorTag(std::string_view text, Color color) {
    return "<color=" + color.ToHex() + ">" + std::string(text) + "</color>";
}

std::string Text::PlainText() const { return richText ? StripTags(text) : text; }

}  // namespace engine
