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

    // String i wrapped by `wrap(string, params[i])`; strings without a parameter stay as they are.
    template <class Params, class Wrap>
    static std::vector<std::string> WrapEach(const std::vector<std::string>& strings, const Params& params,
                                             const char* field, Wrap wrap) {
        std::vector<std::string> coded;
        coded.reserve(strings.size());
        for (std::size_t i = 0; i < strings.size(); ++i)
            coded.push_back(HasParameter(i, params.size(), field) ? wrap(strings[i], params[i]) : strings[i]);
        return coded;
    }
};

}  // namespace Brio::UI::RichText
