/*
 * Converts a world point into a point inside the HUD rectangle, spawns the image there and tweens
 * it to local zero, with the credit given from the tween's completion.
 */
#include "src/screens/UiFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tweening/Tween.h"
#include "engine/tweening/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace UiFlight {

namespace {
constexpr float ImageLifeAfterArrival = 0.5f;
}

void Fly(engine::Vector3 realWorldPos, engine::Transform* target, const engine::Template* image, engine::Ease ease,
         float moveTime, std::function<void()> arrived) {
    if (!target || !image) {
        // Nothing to show the flight on: the pick-up is still credited.
        engine::Log::Warning("A HUD counter has no flight target or image; crediting at once.");
        if (arrived) arrived();
        return;
    }
    // Stays at (0, 0) when there is no main camera or the target has no RectTransform; the image
    // then starts at the very place it flies to.
    engine::Vector2 local(0, 0);
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(realWorldPos);
        if (auto* rect = target->gameObject().GetComponent<engine::RectTransform>())
            rect->ScreenPointToLocalPoint(engine::Vector2(screen.x, screen.y), local);
    }
    engine::GameObject* flying = engine::Instantiate(*image, target);
    if (!flying) return;
    flying->transform().SetLocalPosition(engine::Vector3(local.x, local.y, 0));
    flying->SetActive(true);
    // The completion runs later, when the image may already be destroyed, so it holds a handle and
    // asks again instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> flyingRef(flying);
    engine::Tweens::LocalMove(flying->transform(), engine::Vector3(0, 0, 0), moveTime)
        .SetEase(ease)
        .OnComplete([flyingRef, arrived = std::move(arrived)] {
            if (arrived) arrived();
            if (engine::GameObject* go = flyingRef.Get()) engine::Destroy(go, ImageLifeAfterArrival);
        });
}

}  // namespace UiFlight
