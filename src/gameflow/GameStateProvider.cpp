#include "src/gameflow/GameStateProvider.h"

#include "src/gameflow/GameStateEvents.h"

namespace Brio::GameState {

void GameStateProvider::ChangeGameState(GameState newState) {
    currentState = newState;
    if (GameStateEvents::OnGameStateChange.Count() > 0) GameStateEvents::OnGameStateChange.Raise(newState);
}

}  // namespace Brio::GameState
