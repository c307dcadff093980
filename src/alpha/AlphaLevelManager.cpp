/*
 * Moves a level from generation to its outcome. Setup gives the level indexes to the lane spawner
 * and starts play; the later calls report a win, a loss or a pause. Start, win and loss share one
 * order: the level list is told first, then the game state changes, and the core event is raised
 * last, so its listeners run after both calls. The providers are looked up again on each call and
 * may be missing.
 */
#include "src/alpha/AlphaLevelManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "src/gameflow/CoreEvents.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/GameStateProvider.h"
#include "src/playfield/LanesSpawner.h"

using Brio::Events::CoreEvents;
using Brio::GameModes::GameModeProvider;
using Brio::GameModes::LevelsSystem;
using State = Brio::GameState::GameState;
using Brio::GameState::GameStateProvider;

namespace Brio::Alpha {

namespace {

// Null when there is no provider and also when the provider has no level list, so callers need one
// check. The provider keeps ownership; use the pointer at once and do not store it.
LevelsSystem* Levels() {
    GameModeProvider* provider = GameModeProvider::Instance.Get();
    return provider ? provider->CurrentLevelsSystem.get() : nullptr;
}

void ChangeState(State state) {
    if (GameStateProvider* states = GameStateProvider::Instance.Get())
        states->ChangeGameState(state);
    else
        engine::Log::Error("No GameStateProvider: the game state stays as it is.");
}

}  // namespace

void AlphaLevelManager::Awake() {
    LevelManager::Awake();
    Init();
}

void AlphaLevelManager::Setup() {
    LevelsSystem* levels = Levels();
    if (LanesSpawner* lanes = LanesSpawner::Instance.Get()) {
        if (levels)
            lanes->StartGeneration(levels->LevelIndex(), levels->ShownLevelIndex());
        else
            engine::Log::Error("No level sequence: the lanes are not generated.");
    } else {
        engine::Log::Error("No LanesSpawner in the game scene: the lanes are not generated.");
    }
    // Missing lanes or a missing level list stop only the generation: the game still goes to Play
    // and the start is still raised.
    if (levels) levels->StartEvent();
    ChangeState(State::Play);
    CoreEvents::OnLevelStarted.Raise();
}

void AlphaLevelManager::LevelCompleted() {
    if (LevelsSystem* levels = Levels()) levels->CompleteEvent();
    ChangeState(State::Win);
    CoreEvents::OnLevelCompleted.Raise();
}

void AlphaLevelManager::LevelFailed() {
    if (LevelsSystem* levels = Levels()) levels->FailEvent();
    ChangeState(State::Lose);
    CoreEvents::OnLevelFail.Raise();
}

// The state before the pause is not remembered: false leads to Play from any state. The level list
// is not told about pauses.
void AlphaLevelManager::LevelPaused(bool isPaused) {
    ChangeState(isPaused ? State::Pause : State::Play);
    CoreEvents::OnLevelPause.Raise(isPaused);
}

bool AlphaLevelManager::CheckLevelCompletion() {
    throw std::logic_error("AlphaLevelManager::CheckLevelCompletion is not implemented.");
}

}  // namespace Brio::Alpha
