/*
 * Declares a RichText variant that codes strings with a list of integer sizes.
 */
#pragma once
#include "src/ui/RichText.h"

namespace Brio::UI::RichText {

class SizeText : public RichText {
public:
    std::vector<int> sizes;

    std::vector<std::string> GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const override;
};

}  // namespace Brio::UI::RichText
