#include "src/ui/ColoredText.h"

#include "src/ui/RichTextExtensions.h"

namespace Brio::UI::RichText {

std::vector<std::string> ColoredText::GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const {
    std::vector<std::string> coded;
    coded.reserve(stringsToBeEdited.size());
    for (std::size_t i = 0; i < stringsToBeEdited.size(); ++i) {
        const std::string& s = stringsToBeEdited[i];
        coded.push_back(HasParameter(i, wantedColors.size(), "ColoredText.wantedColors") ? RichTextExtensions::SetColor(s, wantedColors[i]) : s);
    }
    return coded;
}

}  // namespace Brio::UI::RichText
