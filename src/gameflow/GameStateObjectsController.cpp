#include "src/gameflow/GameStateObjectsController.h"

#include "src/gameflow/GameStateEvents.h"
#include "src/gameflow/GameStateProvider.h"

namespace Brio::GameState {

void GameStateObjectsController::Awake() {
    SceneSingleton<GameStateObjectsController>::Awake();
    subscription = GameStateEvents::OnGameStateChange.Subscribe(this, &GameStateObjectsController::UpdateObjects);
}

void GameStateObjectsController::Start() {
    if (auto* provider = GameStateProvider::Instance.Get()) UpdateObjects(provider->currentState);
}

void GameStateObjectsController::OnDestroy() { GameStateEvents::OnGameStateChange.Unsubscribe(subscription); }

const ObjectsStateLink* GameStateObjectsController::CurrentLink() const {
    if (currentLinkIndex < 0 || currentLinkIndex >= static_cast<int>(AllLinks.size())) return nullptr;
    return &AllLinks[static_cast<std::size_t>(currentLinkIndex)];
}

void GameStateObjectsController::UpdateObjects(GameState newState) {
    for (std::size_t i = 0; i < AllLinks.size(); ++i) {
        ObjectsStateLink& link = AllLinks[i];
        if (link.TargetState != newState) continue;
        const ObjectsStateLink* current = CurrentLink();
        if (current && current != &link) current->CompareBeforeDisable(link);
        link.EnableObjects();
        currentLinkIndex = static_cast<int>(i);
    }
}

}  // namespace Brio::GameState
