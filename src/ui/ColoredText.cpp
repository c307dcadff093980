/*
 * Pairs string i with wantedColors[i] and wraps it in a colour tag. WrapEach does the pairing, so
 * three strings with two colours leave the third unwrapped.
 */
#include "src/ui/ColoredText.h"

#include "src/ui/RichTextExtensions.h"

namespace Brio::UI::RichText {

std::vector<std::string> ColoredText::GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const {
    return WrapEach(stringsToBeEdited, wantedColors, "ColoredText.wantedColors",
                    [](const std::string& s, const auto& value) { return RichTextExtensions::SetColor(s, value); });
}

}  // namespace Brio::UI::RichText
