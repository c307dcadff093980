#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/gameflow/GameState.h"

namespace Brio::GameState {

// The objects shown in one game state.
struct ObjectsStateLink {
    GameState TargetState = GameState::None;
    std::vector<engine::Ref<engine::GameObject>> RespectiveObjects;

    void EnableObjects() const;
    // Hides the objects of this link that `comparingLink` does not show.
    void CompareBeforeDisable(const ObjectsStateLink& comparingLink) const;
    bool Contains(const engine::GameObject* go) const;
};

}  // namespace Brio::GameState
