#include "src/gameflow/ResourcesGameLevelData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/store/Resources.h"

namespace Brio::GameLevels {

void ResourcesGameLevelData::LoadData() const {
    // A level object in the resources folder is a template registered under its path.
    const engine::Template* level = engine::Resources::Load<engine::Template>("Levels/" + address);
    if (!level) {
        // The level still starts: the lanes are built by the generator either way.
        engine::Log::Warning("No level object at resources path \"Levels/" + address + "\"; nothing loaded.");
        return;
    }
    engine::GameObject* prototype = level->Prototype();
    engine::Vector3 position = prototype ? prototype->transform().position() : engine::Vector3();
    engine::Quaternion rotation = prototype ? prototype->transform().rotation() : engine::Quaternion();
    engine::Instantiate(*level, position, rotation);
}

}  // namespace Brio::GameLevels
