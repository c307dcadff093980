#pragma once
#include <string>

namespace Brio::SceneManagement {

// Names a scene. The additive load uses the asset's own name, the single load and the unload use
// `Name`; the two are expected to be equal.
struct SceneData {
    std::string name;  // the asset's own name
    std::string Name;  // the scene to load
};

}  // namespace Brio::SceneManagement
