/*
 * Slides an object to the place its anchor had at the start, using a coroutine that advances once
 * per frame. The parent's scale is held at 1 during the move and put back on arrival.
 */
#include "src/screens/MoveObjectToUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MoveObjectToUI::Start() {
    if (!objectToMove || !uiSpot) return;
    StartCoroutine(Move());
}

engine::Routine MoveObjectToUI::Move() {
    engine::Transform* moving = objectToMove.Get();
    const engine::Vector3 start = moving->position();
    const engine::Vector3 target = uiSpot->position();
    engine::Ref<engine::Transform> parent(moving->parent());
    const engine::Vector3 parentScale = parent ? parent->localScale() : engine::Vector3(1, 1, 1);
    if (parent) parent->SetLocalScale(engine::Vector3(1, 1, 1));
    float elapsed = 0;
    // A duration of 0 skips the loop, which also avoids dividing by it, and the object lands on
    // the target at once.
    while (elapsed < moveDuration) {
        elapsed += engine::Time::DeltaTime();
        const float t = std::clamp(elapsed / moveDuration, 0.0f, 1.0f);
        // The object may be destroyed between frames, so the reference is tested again after each
        // wait.
        if (!objectToMove) co_return;
        // With a duration of 1, 0.25 elapsed puts it a quarter of the way along.
        objectToMove->SetPosition(start + (target - start) * t);
        co_await engine::NextFrame();
    }
    if (!objectToMove) co_return;
    objectToMove->SetPosition(target);
    if (parent) parent->SetLocalScale(parentScale);
}
