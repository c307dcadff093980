/*
 * Declares the rich-text step that colours strings.
 */
#pragma once
#include "engine/core/Math.h"
#include "src/ui/RichText.h"

namespace Brio::UI::RichText {

class ColoredText : public RichText {
public:
    // Matched to the strings by index; entries beyond the last string are not used.
    std::vector<engine::Color> wantedColors;

    std::vector<std::string> GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const override;
};

}  // namespace Brio::UI::RichText
