#pragma once
#include <vector>

#include "src/foundation/SceneSingleton.h"
#include "src/gameflow/ObjectsStateLink.h"

namespace Brio::GameState {

// Shows the objects linked to the current game state and hides those of the previous one.
class GameStateObjectsController : public SceneSingleton<GameStateObjectsController> {
public:
    std::vector<ObjectsStateLink> AllLinks;

    // The link applied last, or nothing.
    const ObjectsStateLink* CurrentLink() const;
    void UpdateObjects(GameState newState);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int currentLinkIndex = -1;
    engine::Subscription subscription;
};

}  // namespace Brio::GameState
