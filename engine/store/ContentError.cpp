/*
 * Builds the exception's message and keeps the file and field for callers.
 */
#include "engine/store/ContentError.h"

namespace engine {

// The base is initialised before the members, so Describe reads both strings before they are moved
// from.
ContentError::ContentError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(Describe(file, field, problem)), fileName(std::move(file)), fieldName(std::move(field)) {}

std::string ContentError::Describe(const std::string& file, const std::string& field, const std::string& problem) {
    std::string text = file + ": ";
    if (!field.empty()) text += "field \"" + field + "\": ";
    return text + problem;
}

}  // namespace engine
