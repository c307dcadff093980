/*
 * Puts spacings[i] in front of string i through WrapEach. The field name passed along appears in
 * the log when a string has no spacing.
 */
#include "src/ui/HorizontalSpaceText.h"

#include "src/ui/RichTextExtensions.h"

namespace Brio::UI::RichText {

std::vector<std::string> HorizontalSpaceText::GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const {
    return WrapEach(stringsToBeEdited, spacings, "HorizontalSpaceText.spacings",
                    [](const std::string& s, const auto& value) { return RichTextExtensions::SetHorizontalSpace(s, value); });
}

}  // namespace Brio::UI::RichText
