/*
 * Hands the strings and verticalOffsets to WrapEach, with a callback that applies
 * RichTextExtensions::SetVerticalOffset to one string and one value.
 */
#include "src/ui/VerticalOffsetText.h"

#include "src/ui/RichTextExtensions.h"

namespace Brio::UI::RichText {

std::vector<std::string> VerticalOffsetText::GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const {
    return WrapEach(stringsToBeEdited, verticalOffsets, "VerticalOffsetText.verticalOffsets",
                    [](const std::string& s, const auto& value) { return RichTextExtensions::SetVerticalOffset(s, value); });
}

}  // namespace Brio::UI::RichText
