#include "src/gameflow/GameModeProvider.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/SceneAppManager.h"
#include "src/ui/RichTextExtensions.h"

namespace Brio::GameModes {

using Brio::DebugsController::DebugType;
using Brio::DebugsController::Send;
using Brio::UI::RichText::RichTextExtensions;

void GameModeProvider::Awake() {
    PersistentSingleton<GameModeProvider>::Awake();
    if (wasDestroyed) return;
    RegisterCurrent(*this);
    CurrentGameMode = defaultGameMode;
    if (!CurrentGameMode) {
        engine::Log::Error("GameModeProvider has no default game mode");
        return;
    }
    Send("Game mode selected was: " + RichTextExtensions::SetColor(CurrentGameMode->name, engine::Color::Green()),
         DebugType::Normal);
    LoadGameMode();
}

void GameModeProvider::LoadGameMode() {
    CurrentLevelsSystem = std::make_unique<LevelsSystem>();
    CurrentLevelsSystem->Init(CurrentGameMode ? CurrentGameMode->levelsContainer : nullptr);
    SpawnGameModeElements();
}

void GameModeProvider::SpawnGameModeElements() {
    Send("Loading game mode elements...", DebugType::Normal);
    if (CurrentGameMode) {
        for (const engine::Template* element : CurrentGameMode->additionalElements) {
            if (!element || !element->IsValid()) {
                engine::Log::Error("Game mode '" + CurrentGameMode->name + "' lists a missing additional element");
                continue;
            }
            engine::GameObject* spawned = engine::Instantiate(*element, engine::Vector3(), engine::Quaternion());
            if (!spawned) continue;
            Send("Spawned a additional element from GameMode named: " +
                     RichTextExtensions::SetColor(spawned->name(), engine::Color::Green()),
                 DebugType::Normal);
        }
    }
    Send("Finished spawning GameMode elements.", DebugType::Normal);
}

void GameModeProvider::Start() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetSleepTimeout(-1);
    LoadGameModeScene();
}

void GameModeProvider::LoadGameModeScene() {
    if (!CurrentGameMode || !CurrentGameMode->sceneToLoad) {
        engine::Log::Error("The current game mode has no scene to load");
        return;
    }
    auto* scenes = Brio::SceneManagement::SceneAppManager::Instance.Get();
    if (!scenes) {
        engine::Log::Error("No SceneAppManager registered; the game mode's scene cannot load");
        return;
    }
    scenes->LoadSingle(CurrentGameMode->sceneToLoad);
}

void GameModeProvider::SwapGameMode(const GameMode* newGameMode) {
    CurrentGameMode = newGameMode;
    DeletePreviousGameModeElements();
    SpawnGameModeElements();
    LoadGameModeScene();
}

void GameModeProvider::DeletePreviousGameModeElements() {
    for (auto it = additionalElements.rbegin(); it != additionalElements.rend(); ++it)
        if (auto* go = it->Get()) engine::Destroy(go);
}

void GameModeProvider::OnApplicationPause(bool paused) {
    if (paused && CurrentLevelsSystem) CurrentLevelsSystem->SaveCurrentLevelData();
}

void GameModeProvider::OnApplicationQuit() {
    if (CurrentLevelsSystem) CurrentLevelsSystem->SaveCurrentLevelData();
}

}  // namespace Brio::GameModes
