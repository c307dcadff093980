#include "src/ui/SizeText.h"

#include "src/ui/RichTextExtensions.h"

namespace Brio::UI::RichText {

std::vector<std::string> SizeText::GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const {
    std::vector<std::string> coded;
    coded.reserve(stringsToBeEdited.size());
    for (std::size_t i = 0; i < stringsToBeEdited.size(); ++i) {
        const std::string& s = stringsToBeEdited[i];
        coded.push_back(HasParameter(i, sizes.size(), "SizeText.sizes") ? RichTextExtensions::SetSize(s, sizes[i]) : s);
    }
    return coded;
}

}  // namespace Brio::UI::RichText
