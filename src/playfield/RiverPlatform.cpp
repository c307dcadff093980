#include "src/playfield/RiverPlatform.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tweening/Tweens.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/PlayfieldFrog.h"
#include "src/playfield/PlayfieldLives.h"
#include "src/ui/HapticsSettings.h"

using engine::Seconds;

void RiverPlatform::Start() {
    if (platformTypeOption == PlatformType::Sinking)
        isSinking = false;
    else if (platformTypeOption == PlatformType::Moving)
        StartCoroutine(IE_Moving());
}

void RiverPlatform::SinkPlatform() {
    if (isSinking) return;
    StartCoroutine(IE_Sinking());
}

engine::Routine RiverPlatform::IE_Moving() {
    while (true) {
        Drift(platformSpeed * engine::Time::DeltaTime());
        co_yield engine::NextFrame();
    }
}

void RiverPlatform::Drift(float distance) {
    if (!own) own = &transform();
    engine::Transform& t = *own;
    // Where every ancestor scales evenly, the parent's space is the world turned and scaled by one
    // factor, so the step is the local +z divided by that factor: no trip to the root and back.
    // The factor is measured again only when a scale, a turn or a parent on the way up changed.
    if (const unsigned axes = t.WorldAxesVersion(); axes != scaleVersion) {
        scaleVersion = axes;
        parentScale = 1;
        for (const engine::Transform* a = t.parent(); a; a = a->parent()) {
            const engine::Vector3 s = a->localScale();
            if (s.x != s.y || s.y != s.z || s.x == 0) {
                parentScale = 0;
                break;
            }
            parentScale *= s.x;
        }
    }
    if (parentScale == 0) {
        t.Translate(t.forward() * distance);
        return;
    }
    const float scale = parentScale;
    const engine::Quaternion q = t.localRotation();
    const engine::Vector3 along =
        q.x == 0 && q.y == 0 && q.z == 0 ? engine::Vector3::Forward() : q * engine::Vector3::Forward();
    t.SetLocalPosition(t.localPosition() + along * (distance / scale));
}

engine::Routine RiverPlatform::IE_Sinking() {
    isSinking = true;
    engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    engine::Ref<engine::Collider> collider = first ? first->gameObject().GetComponent<engine::Collider>() : nullptr;
    // The height the turtle sinks from and rises back to; the shake must not shift it.
    const float surfaceY = transform().localPosition().y;
    co_yield Seconds(0.5);

    engine::Tween shake = engine::Tweens::ShakePosition(transform(), 2, 0.1f, 10, 90, true);
    if (hapticsSettings) hapticsSettings->PlayHaptic();
    co_yield Seconds(2);

    shake.Kill(true);
    moveTween = engine::Tweens::LocalMoveY(transform(), surfaceY - 1.5f, 1);
    if (collider) collider->SetEnabled(false);
    if (PlayfieldFrog* frog = PlayfieldFrog::Current(); frog && frog->TurtlePlatform() == this) {
        PlayfieldLives* lives = PlayfieldLives::Current();
        if (lives && lives->IsStared())
            frog->FrogTransform().SetParent(nullptr, true);
        else if (lives)
            StartCoroutine(lives->DoDamage(6));
    }
    co_yield Seconds(1);
    co_yield Seconds(2);

    if (animator) animator->SetTrigger("In");
    engine::Ref<RiverPlatform> self(this);
    moveTween = engine::Tweens::LocalMoveY(transform(), surfaceY, 1);
    moveTween.SetEase(engine::Ease::OutBack).OnComplete([self, collider] {
        if (self) self->Risen(collider);
    });
}

void RiverPlatform::Risen(engine::Ref<engine::Collider> collider) {
    if (collider) collider->SetEnabled(true);
    if (turtlePlatform) turtlePlatform->SpawnItem();
    isSinking = false;
}
