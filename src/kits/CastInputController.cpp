/*
 * Turns a tap into a call to Touched on one object. CheckIfCanInput keeps CanInput in step with
 * the game state, and Update reads the pointer only while that flag is set. A new press is swept
 * as a box through targetLayer, and CheckClosestTouchable picks among the hits by distance to the
 * tap point. Presses made while input is closed are not stored for later.
 */
#include "src/kits/CastInputController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "src/foundation/DebugsController.h"
#include "src/gameflow/GameStateEvents.h"
#include "src/gameflow/GameStateProvider.h"
#include "src/kits/ITouchable.h"

using Brio::DebugsController::DebugType;
using Brio::GameState::GameState;

namespace {
// How far in front of the camera the tap point is taken, and how far the box sweeps.
constexpr float TapPointDepth = 30;
constexpr float CastDistance = 1000;

// The primary pointer (first touch, else the left mouse button) going down this frame.
bool PointerWentDown(engine::Vector3& screenPos) {
    // Only the first touch counts, and only in the frame it begins. If it is held or moving, the
    // mouse check below still runs.
    if (engine::Input::touchCount() > 0) {
        engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            screenPos = {touch.position.x, touch.position.y, 0};
            return true;
        }
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        screenPos = engine::Input::mousePosition();
        return true;
    }
    return false;
}
}  // namespace

void CastInputController::Start() {
    // Bound to this component, so the hub drops it when the component dies.
    Brio::GameState::GameStateEvents::OnGameStateChange.Subscribe(this, &CastInputController::CheckIfCanInput);
    auto& provider = Brio::GameState::GameStateProvider::Instance;
    if (!provider) {
        engine::Log::Error("CastInputController: no GameStateProvider; taps wait for the next game-state change.");
        return;
    }
    // The event reports changes only, so the state already in force is applied by hand here.
    CheckIfCanInput(provider->CurrentState());
}

void CastInputController::CheckIfCanInput(GameState newGameState) {
    // Every bit of the new state must be in the allowed mask. With a mask of 0110, state 0010
    // leaves nothing over and opens input, while 1010 leaves 1000 and closes it. A state of value
    // 0 passes with whatever mask is set.
    CanInput = (static_cast<int>(newGameState) & ~static_cast<int>(GameStatesThatAllowTouch)) == 0;
}

void CastInputController::Update() {
    engine::Vector3 screenPos;
    if (!CanInput || !PointerWentDown(screenPos)) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Error("CastInputController: no main camera to cast the tap from.");
        return;
    }
    const engine::Vector3 direction = cam->ScreenPointToRay(screenPos).direction;
    const engine::Vector3 tapPoint = cam->ScreenToWorldPoint({screenPos.x, screenPos.y, TapPointDepth});
    // The sweep starts at depth 0 from the camera, whereas the tap point used for comparing
    // distances lies TapPointDepth in front of it.
    const engine::Vector3 origin = cam->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    // All hits are collected, not just the first, because the choice goes by distance to the tap
    // and not by depth.
    std::vector<engine::RaycastHit> hits = engine::Physics::BoxCastAll(
        origin, castSizeVector, direction, engine::Quaternion::Identity(), CastDistance, targetLayer);
    if (hits.empty()) return;
    Brio::DebugsController::Send(engine::Format("Hits detected amount: {0}", static_cast<int>(hits.size())),
                                 DebugType::Normal);
    CheckClosestTouchable(hits, {tapPoint.x, tapPoint.y});
}

void CastInputController::CheckClosestTouchable(const std::vector<engine::RaycastHit>& hits, engine::Vector2 inputPos) {
    struct Candidate {
        ITouchable* touchable;
        float distance;
    };
    std::vector<Candidate> found;
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* go = hit.gameObject();
        if (!go) continue;
        auto* touchable = go->GetComponent<ITouchable>();
        // Objects that refuse touches are dropped before the comparison, so one lying in front
        // does not swallow a tap meant for another.
        if (!touchable || !touchable->State()) continue;
        const engine::Vector3 p = go->transform().position();
        // Depth is ignored. For a tap at (0.5, 0), objects at (0, 0) and (2, 0) are 0.5 and 1.5
        // away, and the first one gets it.
        found.push_back({touchable, engine::Vector2::Distance({p.x, p.y}, inputPos)});
    }
    if (found.empty()) {
        Brio::DebugsController::Send("No touchable objects were hit.", DebugType::Normal);
        return;
    }
    // Being stable, the sort leaves candidates at equal distance in the order of the hits.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    found.front().touchable->Touched(inputPos);
}
