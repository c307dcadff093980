#pragma once
#include "engine/core/Template.h"
#include "src/foundation/RegisteredInterface.h"
#include "src/playfield/RiverPlatform.h"

// What the lanes ask of the level's goal and spawn odds. The objectives manager implements it on
// its component (class ObjectivesManager : public SceneSingleton<ObjectivesManager>,
// public PlayfieldObjectives) and registers as it wakes. Without one the lanes place no items and
// the generator sets up no goal.
class PlayfieldObjectives : public RegisteredInterface<PlayfieldObjectives> {
public:
    virtual ~PlayfieldObjectives() = default;

    // Called once per level by the generator, before the first lane asks for an item.
    virtual void StartGenerateObjectives(int level) = 0;
    // An item template for a platform of this type, or nullptr for nothing.
    virtual const engine::Template* GetItemForSpawning(RiverPlatform::PlatformType type) = 0;
    // The item type for a ground-lane cell code of 4 and above, or nullptr.
    virtual const engine::Template* GetSpecificItemForSpawning(int spawnIndex) = 0;
    // The star template, or nullptr.
    virtual const engine::Template* GetStar() = 0;
};
