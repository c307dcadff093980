/*
 * Hands the strings and sizes to WrapEach, with a callback that applies
 * RichTextExtensions::SetSize to one string and one value.
 */
#include "src/ui/SizeText.h"

#include "src/ui/RichTextExtensions.h"

namespace Brio::UI::RichText {

std::vector<std::string> SizeText::GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const {
    return WrapEach(stringsToBeEdited, sizes, "SizeText.sizes",
                    [](const std::string& s, const auto& value) { return RichTextExtensions::SetSize(s, value); });
}

}  // namespace Brio::UI::RichText
