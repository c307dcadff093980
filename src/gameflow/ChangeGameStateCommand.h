#pragma once
#include "engine/core/Component.h"
#include "src/gameflow/GameState.h"

namespace Brio::GameState {

// Sets a game state from a button or event bound in scene data.
class ChangeGameStateCommand : public engine::Component {
public:
    GameState TargetGameState = GameState::None;
    ChangeGameStateCommand();
    void ChangeGameState();
};

}  // namespace Brio::GameState
