#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "src/cheats/ObjectsSpawnPoint.h"

// Editor data for laying out spawn points; the override_ values apply to every point at once.
class LayoutsCreator : public engine::Component {
public:
    const engine::Template* spawnPointTemplate = nullptr;
    std::vector<engine::Ref<ObjectsSpawnPoint>> spawnPoints;
    const engine::Template* override_objectToBeSpawned = nullptr;
    engine::Vector3 override_spacing;
    float override_zRotation = 0;
    bool override_sequentialRotation = false;
    std::int32_t override_amount = 0;
};
