#include "src/ui/VerticalOffsetText.h"

#include "src/ui/RichTextExtensions.h"

namespace Brio::UI::RichText {

std::vector<std::string> VerticalOffsetText::GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const {
    std::vector<std::string> coded;
    coded.reserve(stringsToBeEdited.size());
    for (std::size_t i = 0; i < stringsToBeEdited.size(); ++i) {
        const std::string& s = stringsToBeEdited[i];
        coded.push_back(HasParameter(i, verticalOffsets.size(), "VerticalOffsetText.verticalOffsets") ? RichTextExtensions::SetVerticalOffset(s, verticalOffsets[i]) : s);
    }
    return coded;
}

}  // namespace Brio::UI::RichText
