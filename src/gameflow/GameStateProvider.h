#pragma once
#include "src/foundation/PersistentSingleton.h"
#include "src/gameflow/GameState.h"

namespace Brio::GameState {

// The app-wide coarse game state.
class GameStateProvider : public PersistentSingleton<GameStateProvider> {
public:
    GameState currentState = GameState::None;
    GameState CurrentState() const { return currentState; }
    void ChangeGameState(GameState newState);
};

}  // namespace Brio::GameState
