/*
 * Takes a level number from the input field and moves the current levels system to it when the
 * button is pressed. UpdateInputField runs when the field is deselected or submitted and stores
 * the number in levelInInput. MoveToLevel works from that stored number, not from the field's
 * text, so typing alone does not change the target.
 */
#include "src/cheats/MoveToLevelCheat.h"

#include "engine/core/Format.h"
#include "src/cheats/Int32Text.h"
#include "src/foundation/DebugsController.h"
#include "src/gameflow/GameModeProvider.h"

namespace Brio::Cheats {

using Brio::DebugsController::DebugType;
using Brio::GameModes::GameModeProvider;

namespace {
// Tests the levels system along with the provider, so callers that get a result can use
// CurrentLevelsSystem without a check of their own.
GameModeProvider* Provider() {
    GameModeProvider* provider = GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentLevelsSystem) {
        Brio::DebugsController::MissingReference("GameModeProvider.CurrentLevelsSystem");
        return nullptr;
    }
    return provider;
}
}  // namespace

void MoveToLevelCheat::Start() {
    if (GameModeProvider* provider = Provider()) currentLevel = provider->CurrentLevelsSystem->ShownLevelIndex();
    Show(currentLevel);
    if (moveToButton) moveToButton->onClick.AddListener(this, &MoveToLevelCheat::MoveToLevel);
    if (inputField) {
        inputField->onDeselect.AddListener(this, &MoveToLevelCheat::UpdateInputField);
        inputField->onSubmit.AddListener(this, &MoveToLevelCheat::UpdateInputField);
    }
}

void MoveToLevelCheat::Show(std::int32_t number) {
    if (inputField) inputField->SetTextWithoutNotify(std::to_string(number));
}

void MoveToLevelCheat::UpdateInputField(const std::string& text) {
    if (auto parsed = ParseInt32(text)) {
        Brio::DebugsController::Send(engine::Format("Parsed integer: {0}", *parsed), DebugType::Normal);
        levelInInput = *parsed;
        // Writes the number back in plain form, so "+07" is shown as 7.
        Show(levelInInput);
    } else {
        Brio::DebugsController::Send("Parsed failed.", DebugType::Error);
        Show(currentLevel);
    }
}

void MoveToLevelCheat::MoveToLevel() {
    GameModeProvider* provider = Provider();
    if (!provider) return;
    const auto* container = provider->CurrentGameMode ? provider->CurrentGameMode->levelsContainer : nullptr;
    const std::size_t count = container ? container->gameLevels.size() : 0;
    const std::int32_t n = levelInInput;
    // Must come before the index is worked out, since the modulo by count would otherwise divide
    // by zero.
    if (count == 0) {
        Brio::DebugsController::Send(engine::Format("Can not move to level {0}: the game mode has no levels.", n),
                                     DebugType::Error);
        return;
    }
    if (n < 1) {
        Brio::DebugsController::Send(engine::Format("Can not move to level {0}: levels are numbered from 1.", n),
                                     DebugType::Error);
        return;
    }
    // Turns a number counted from 1 into an index counted from 0 that wraps around the list: with
    // 20 levels, 20 gives 19, 21 gives 0 and 45 gives 4. Since n is at least 1 here, n - 1 is not
    // negative and the unsigned cast keeps its value.
    const auto index = static_cast<std::int32_t>(static_cast<std::size_t>(n - 1) % count);
    Brio::DebugsController::Send(engine::Format("Mapped level: {0}", index), DebugType::Normal);
    auto& levels = *provider->CurrentLevelsSystem;
    levels._currentLevelData._levelIndex = index;
    levels._currentLevelData._shownLevelIndex = n;
    levels.Reload();
}

}  // namespace Brio::Cheats
