/*
 * Works out the content folder afresh on each call, so a changed override or variable takes effect
 * at the next one.
 */
#include "engine/store/ContentFolder.h"

#include "engine/store/Files.h"

#include <cstdlib>
#include <optional>

#ifndef FROG_CONTENT_DIR
#define FROG_CONTENT_DIR "content"
#endif

namespace engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}

}  // namespace

std::string ContentFolder::Path() {
    // An empty override counts as none, as does an empty variable, and the next source is tried.
    if (Override() && !Override()->empty()) return *Override();
    if (const char* env = std::getenv("FROG_CONTENT_DIR"); env && *env) return env;
    return FROG_CONTENT_DIR;
}

void ContentFolder::SetOverride(const std::string& path) { Override() = path; }

void ContentFolder::Reset() { Override().reset(); }

std::string ContentFolder::ResourcesPath() { return Files::Combine(Path(), "resources"); }

}  // namespace engine
