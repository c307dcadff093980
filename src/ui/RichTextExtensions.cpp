/*
 * Builds tagged copies of a text. Text that already holds tags is wrapped whole, so calls can be
 * nested.
 */
#include "src/ui/RichTextExtensions.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace Brio::UI::RichText {

std::string RichTextExtensions::SetColor(std::string_view text, engine::Color targetColor) {
    return engine::Text::ColorTag(text, targetColor);
}

std::string RichTextExtensions::SetSize(std::string_view text, int size) {
    // In these formats {0} is the number and {1} the text, the reverse of the parameter order.
    return engine::Format("<size=#{0}%>{1}</size>", size, text);
}

std::string RichTextExtensions::SetHorizontalSpace(std::string_view text, int spacing) {
    return engine::Format("<space=#{0}em>{1}", spacing, text);
}

std::string RichTextExtensions::SetVerticalOffset(std::string_view text, int offset) {
    return engine::Format("<voffset=#{0}em>{1}</voffset>", offset, text);
}

// The string_view is copied into a std::string first because it cannot be joined to a literal with
// +.
std::string RichTextExtensions::SetBold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

std::string RichTextExtensions::SetUnderline(std::string_view text) { return "<u>" + std::string(text) + "</u>"; }

}  // namespace Brio::UI::RichText
