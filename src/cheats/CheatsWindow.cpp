#include "src/cheats/CheatsWindow.h"

#include "engine/core/GameObject.h"
#include "src/cheats/GameSpeedController.h"
#include "src/foundation/DebugsController.h"
#include "src/gameflow/GameModeProvider.h"

// The level manager comes with the level flow; until it is in the build, the complete and fail
// cheats report that there is none.
#if __has_include("src/gameflow/LevelManager.h")
#include "src/gameflow/LevelManager.h"
#define CHEATS_HAVE_LEVEL_MANAGER 1
#endif

namespace Brio::Cheats {

using Brio::DebugsController::DebugType;
using Brio::GameModes::GameModeProvider;
using Brio::GameModes::LevelsSystem;

namespace {

LevelsSystem* CurrentLevelsSystem() {
    GameModeProvider* provider = GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentLevelsSystem) {
        Brio::DebugsController::MissingReference("GameModeProvider.CurrentLevelsSystem");
        return nullptr;
    }
    return provider->CurrentLevelsSystem.get();
}

template <class Action>
void OnLevelManager(Action action) {
#ifdef CHEATS_HAVE_LEVEL_MANAGER
    if (LevelManager* manager = LevelManager::Instance.Get()) {
        action(*manager);
        return;
    }
#else
    (void)action;
#endif
    Brio::DebugsController::MissingReference("LevelManager");
}

}  // namespace

void CheatsWindow::Start() {
    SetupTabs();
    if (AllTabs.empty() || !AllTabs.front()) {
        Brio::DebugsController::Send("CheatsWindow has no tabs.", DebugType::Error);
        return;
    }
    TabWasPressed(AllTabs.front().get());
}

void CheatsWindow::SetupTabs() {
    for (auto& tab : AllTabs) {
        if (!tab) continue;
        tab->AddListeners(this);
        tab->OnButtonClicked.Subscribe(this, [this](CheatsTab* pressed) { TabWasPressed(pressed); });
    }
}

void CheatsWindow::TabWasPressed(CheatsTab* tabPressed) {
    for (auto& tab : AllTabs)
        if (tab) tab->UpdateState(tab.get() == tabPressed);
}

void CheatsWindow::CompleteLevel() {
    OnLevelManager([](auto& manager) { manager.LevelCompleted(); });
}

void CheatsWindow::FailLevel() {
    OnLevelManager([](auto& manager) { manager.LevelFailed(); });
}

void CheatsWindow::RestarLevel() {
    if (LevelsSystem* levels = CurrentLevelsSystem()) levels->Reload();
}

void CheatsWindow::IncreaseGameSpeed() { EnsureGameSpeedController().AdjustTimeScale(0.1f); }
void CheatsWindow::DecreaseGameSpeed() { EnsureGameSpeedController().AdjustTimeScale(-0.1f); }
void CheatsWindow::DefaultGameSpeed() { EnsureGameSpeedController().SetBackToDefault(); }

void CheatsWindow::ResetLevels() {
    LevelsSystem* levels = CurrentLevelsSystem();
    if (!levels) return;
    levels->_currentLevelData._levelIndex = 0;
    levels->_currentLevelData._highestLevelIndex = 0;
    levels->_currentLevelData._shownLevelIndex = 1;
    levels->Reload();
}

GameSpeedController& CheatsWindow::EnsureGameSpeedController() {
    if (GameSpeedController* existing = GameSpeedController::Instance.Get()) return *existing;
    engine::GameObject* holder = engine::GameObject::Create("GameSpeedController");
    holder->transform().SetPosition({0, 0, 0});
    return *holder->AddComponent<GameSpeedController>();
}

}  // namespace Brio::Cheats
