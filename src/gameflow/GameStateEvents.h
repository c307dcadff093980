#pragma once
#include "engine/core/Event.h"
#include "src/gameflow/GameState.h"

namespace Brio::GameState {

class GameStateEvents {
public:
    // Raised on every ChangeGameState, also when the state stays the same.
    inline static engine::Event<GameState> OnGameStateChange;
};

}  // namespace Brio::GameState
