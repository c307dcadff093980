#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

// Editor data of a spawn point: what the editor lays out from it, and what it made.
class ObjectsSpawnPoint : public engine::Component {
public:
    const engine::Template* objectToBeSpawned = nullptr;
    engine::Vector3 spacing;
    float zRotation = 0;
    bool sequentialRotation = false;
    std::int32_t amount = 0;
    std::vector<engine::Ref<engine::GameObject>> objectsCreated;
};
