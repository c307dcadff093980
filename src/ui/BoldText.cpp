/*
 * Wraps each string in bold markup, one result per input in the same order; an empty list gives an
 * empty list.
 */
#include "src/ui/BoldText.h"

#include "src/ui/RichTextExtensions.h"

namespace Brio::UI::RichText {

std::vector<std::string> BoldText::GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const {
    std::vector<std::string> coded;
    coded.reserve(stringsToBeEdited.size());
    for (const std::string& s : stringsToBeEdited) coded.push_back(RichTextExtensions::SetBold(s));
    return coded;
}

}  // namespace Brio::UI::RichText
