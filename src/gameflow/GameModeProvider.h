#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "src/foundation/ExecutionOrders.h"
#include "src/foundation/ModeSettingsSource.h"
#include "src/foundation/PersistentSingleton.h"
#include "src/gameflow/GameMode.h"
#include "src/gameflow/LevelsSystem.h"

namespace Brio::GameModes {

// App-wide owner of the selected game mode and its level sequence.
class GameModeProvider : public PersistentSingleton<GameModeProvider>, public Brio::Settings::ModeSettingsSource {
public:
    static constexpr int ExecutionOrder = ExecutionOrders::GameModeProvider;

    const GameMode* defaultGameMode = nullptr;
    const GameMode* CurrentGameMode = nullptr;
    std::unique_ptr<LevelsSystem> CurrentLevelsSystem;
    std::vector<engine::Ref<engine::GameObject>> additionalElements;

    // The selected mode's settings registry; nothing before a mode is selected.
    Brio::Settings::SettingsContainer* CurrentSettings() const override {
        return CurrentGameMode ? CurrentGameMode->globalSettings : nullptr;
    }

    void LoadGameMode();
    void SpawnGameModeElements();
    void LoadGameModeScene();
    void SwapGameMode(const GameMode* newGameMode);
    void DeletePreviousGameModeElements();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Brio::GameModes
