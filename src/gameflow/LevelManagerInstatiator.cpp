#include "src/gameflow/LevelManagerInstatiator.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "src/gameflow/GameModeProvider.h"

namespace Brio::GameModes {

void LevelManagerInstatiator::Awake() {
    GameModeProvider* provider = GameModeProvider::Instance.Get();
    const GameMode* mode = provider ? provider->CurrentGameMode : nullptr;
    if (!mode || !mode->levelManager) {
        engine::Log::Error("No game mode with a level manager is selected: the level does not start.");
        return;
    }
    engine::Instantiate(*mode->levelManager, engine::Vector3(0, 0, 0), engine::Quaternion());
}

}  // namespace Brio::GameModes
