#pragma once
#include <string>

namespace Brio::SceneManagement {
struct SceneData;
}

// What the scene builders share.
namespace SceneParts {

// The scene data asset that names a scene to the screens and buttons that load it, made on first use.
Brio::SceneManagement::SceneData* SceneDataNamed(const std::string& name);

}  // namespace SceneParts
