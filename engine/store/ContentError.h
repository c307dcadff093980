#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A content file that cannot be used: missing, malformed, or a field of the
// wrong type. Raised at load time so a bad file never fails later in play.
class ContentError : public std::runtime_error {
public:
    // `field` may be empty when the whole file is at fault.
    ContentError(std::string file, std::string field, const std::string& problem);

    const std::string& file() const { return fileName; }
    const std::string& field() const { return fieldName; }

    // "<file>: field \"<field>\": <problem>", the text of what().
    static std::string Describe(const std::string& file, const std::string& field, const std::string& problem);

private:
    std::string fileName;
    std::string fieldName;
};

}  // namespace engine
