#include "src/gameflow/ChangeGameStateCommand.h"

#include "src/gameflow/GameStateProvider.h"

namespace Brio::GameState {

ChangeGameStateCommand::ChangeGameStateCommand() {
    BindMethod("ChangeGameState", &ChangeGameStateCommand::ChangeGameState);
}

void ChangeGameStateCommand::ChangeGameState() { GameStateProvider::Instance->ChangeGameState(TargetGameState); }

}  // namespace Brio::GameState
