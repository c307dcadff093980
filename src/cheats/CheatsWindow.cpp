/*
 * Links the tabs' click events to one handler that opens the pressed tab and closes the others,
 * and passes the level and speed buttons on to the game's managers. Start wires the tabs before it
 * opens the first one. The level managers are looked up at each press; when one is missing, the
 * press reports it and changes nothing.
 */
#include "src/cheats/CheatsWindow.h"

#include "engine/core/GameObject.h"
#include "src/cheats/GameSpeedController.h"
#include "src/foundation/DebugsController.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/LevelManager.h"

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

LevelManager* CurrentLevelManager() {
    LevelManager* manager = LevelManager::Instance.Get();
    if (!manager) Brio::DebugsController::MissingReference("LevelManager");
    return manager;
}

}  // namespace

void CheatsWindow::Start() {
    SetupTabs();
    // A null first entry counts as having no tabs, even when later entries are set: the error is
    // sent and no page is opened.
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
        tab->OnButtonClicked.Subscribe(this, &CheatsWindow::TabWasPressed);
    }
}

// Tabs are compared by address, so pressing the tab that is already open leaves it open.
void CheatsWindow::TabWasPressed(CheatsTab* tabPressed) {
    for (auto& tab : AllTabs)
        if (tab) tab->UpdateState(tab.get() == tabPressed);
}

void CheatsWindow::CompleteLevel() {
    if (LevelManager* manager = CurrentLevelManager()) manager->LevelCompleted();
}

void CheatsWindow::FailLevel() {
    if (LevelManager* manager = CurrentLevelManager()) manager->LevelFailed();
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
    // The level index counts from 0 while the shown number counts from 1, so the first level is 0
    // here and 1 on screen. The values are set before Reload is called, so that it starts from the
    // new progress.
    levels->_currentLevelData._levelIndex = 0;
    levels->_currentLevelData._highestLevelIndex = 0;
    levels->_currentLevelData._shownLevelIndex = 1;
    levels->Reload();
}

// Takes the controller that exists, or makes one on a new object, so the speed buttons need none
// placed in the scene.
GameSpeedController& CheatsWindow::EnsureGameSpeedController() {
    if (GameSpeedController* existing = GameSpeedController::Instance.Get()) return *existing;
    engine::GameObject* holder = engine::GameObject::Create("GameSpeedController");
    holder->transform().SetPosition({0, 0, 0});
    return *holder->AddComponent<GameSpeedController>();
}

}  // namespace Brio::Cheats
