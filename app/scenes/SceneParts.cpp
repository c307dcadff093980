/*
 * Finds a scene data asset by name, or creates and registers one, so the screens that name the
 * same scene share one object.
 */
#include "app/scenes/SceneParts.h"

#include <memory>

#include "engine/store/Assets.h"
#include "src/foundation/SceneData.h"

namespace SceneParts {

Brio::SceneManagement::SceneData* SceneDataNamed(const std::string& name) {
    using Brio::SceneManagement::SceneData;
    if (auto* found = engine::Assets::Find<SceneData>(name)) return found;
    auto fresh = std::make_unique<SceneData>();
    fresh->name = fresh->Name = name;
    // Registered under the same key the search above uses; a different key would make a new asset
    // on every call.
    return &engine::Assets::Register(name, std::move(fresh));
}

}  // namespace SceneParts
