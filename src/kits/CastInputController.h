#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "src/gameflow/GameState.h"

// Tap input of the puzzle kits: on a tap allowed by the game state, sweeps a box from the tapped
// point into the scene and hands the tap to the hit touchable nearest to it on screen.
class CastInputController : public engine::Component {
public:
    engine::LayerMask targetLayer;
    engine::Vector3 castSizeVector;  // half extents of the swept box
    Brio::GameState::GameState GameStatesThatAllowTouch = Brio::GameState::GameState::Play;
    bool CanInput = false;

    void Start() override;
    void Update() override;

private:
    void CheckIfCanInput(Brio::GameState::GameState newGameState);
    void CheckClosestTouchable(const std::vector<engine::RaycastHit>& hits, engine::Vector2 inputPos);
};
