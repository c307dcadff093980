/*
 * Declares the rich-text step that adds horizontal space.
 */
#pragma once
#include "src/ui/RichText.h"

namespace Brio::UI::RichText {

class HorizontalSpaceText : public RichText {
public:
    // In em units, matched to the strings by index.
    std::vector<int> spacings;

    std::vector<std::string> GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const override;
};

}  // namespace Brio::UI::RichText
