#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Brio::UI::RichText {

// A component that wraps each of a list of strings in rich-text tags; RichTextUpdater runs them.
class RichText : public engine::Component {
public:
    // A new list with string i wrapped; the input is left as it is.
    virtual std::vector<std::string> GetCodedStrings(const std::vector<std::string>& stringsToBeEdited) const = 0;

protected:
    // Parameter arrays are editor data: a string past the end of one is left unwrapped and logged.
    static bool HasParameter(std::size_t index, std::size_t count, const char* field);
};

}  // namespace Brio::UI::RichText
