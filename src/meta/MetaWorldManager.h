#pragma once
#include "engine/core/Object.h"
#include "src/foundation/PersistentSingleton.h"
#include "src/meta/MetaWorldConfig.h"
#include "src/meta/MetaWorldController.h"
#include "src/meta/WorldState.h"

namespace Brio::MetaWorld {

// Makes the current world's scene object and takes the attacks on the player's world.
class MetaWorldManager : public PersistentSingleton<MetaWorldManager> {
public:
    MetaWorldConfig* WorldConfig = nullptr;

    MetaWorldController* CurrentWorldController() const { return currentWorldController.Get(); }
    MetaWorld* CurrentWorldConfig() const { return currentWorldConfig; }
    int CurrentWorldId() const;
    // A draw from minReward to maxReward - 1 of the current world; 0 before any world is made.
    int Reward() const;
    MetaWorldConfig* Config() const { return WorldConfig; }

    // A copy of the current world's template under `root`; nullptr (with an error) when the
    // stored world or its template does not exist.
    MetaWorldController* GenerateWorld(engine::Transform* root, WorldState state);
    // A Shield blocks the attack; without one a random standing building of the player's
    // current world is stored as lost.
    void GetAttacked();

protected:
    void Start() override;
    // The F key attacks the player's world.
    void Update() override;

private:
    engine::Ref<MetaWorldController> currentWorldController;
    MetaWorld* currentWorldConfig = nullptr;
};

}  // namespace Brio::MetaWorld
