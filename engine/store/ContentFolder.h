#pragma once
#include <string>

namespace engine {

// The folder of the configuration assets and resources (content/ of the
// repository by default, set at build time). The environment variable
// FROG_CONTENT_DIR and SetOverride (in this order of strength: override, then
// variable) point it elsewhere, e.g. for an installed game or a test.
class ContentFolder {
public:
    static std::string Path();
    static void SetOverride(const std::string& path);
    static void Reset();
    // content/resources, the root of resources paths ("Levels/...").
    static std::string ResourcesPath();
};

}  // namespace engine
