#include "src/hazards/Trampoline.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tweening/Tweens.h"
#include "src/foundation/AudioManager.h"
#include "src/hazards/HazardFrog.h"
#include "src/hazards/HazardLives.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/ui/HapticsSettings.h"

using engine::Vector3;

namespace {
constexpr int TrampolineFx = 13;
constexpr float HopOnSeconds = 0.1f;

void SetFly(HazardFrog& frog, bool on) {
    if (engine::Animator* model = frog.FrogAnimator()) model->SetBool("Fly", on);
}

// Locks or frees the frog for the flight: shield, collider and input.
void HoldFrog(HazardFrog& frog, bool hold) {
    if (HazardLives* lives = HazardLives::Find()) lives->SetStared(hold);
    if (engine::Collider* c = frog.FrogCollider()) c->SetEnabled(!hold);
    frog.SetBlockMove(hold);
}
}  // namespace

void Trampoline::Awake() { BindMethod("DelayTrailOff", &Trampoline::DelayTrailOff); }

void Trampoline::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() == PhysicsLayers::FrogLayer) StartCoroutine(IE_Jump());
}

engine::Routine Trampoline::IE_Jump() {
    HazardFrog* frog = HazardFrog::Find();
    if (!frog) co_return;
    frog->TrampolineEvent().Raise();
    co_yield engine::Seconds(HopOnSeconds);

    // The frog may have gone during the hop onto the trampoline.
    frog = HazardFrog::Find();
    if (!frog) co_return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayFX(TrampolineFx);
    if (hapticsSettings) hapticsSettings->PlayHaptic();
    HoldFrog(*frog, true);

    engine::Transform& body = frog->FrogTransform();
    const Vector3 from = body.position();
    const Vector3 target{static_cast<float>(targetLaneIndex), from.y, from.z};
    engine::Animator* model = frog->FrogAnimator();
    engine::Ref<engine::Transform> modelTransform = model ? &model->transform() : nullptr;
    const Vector3 modelPos = model ? model->transform().position() : from;
    const Vector3 jumpTargetDirection{static_cast<float>(targetLaneIndex) - modelPos.x, from.y - modelPos.y,
                                      from.z - modelPos.z};

    if (engine::GameObject* trail = frog->TrampolineTrail()) trail->SetActive(true);
    SetFly(*frog, true);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Jump");

    engine::Ref<Trampoline> self = this;
    engine::Tweens::Jump(body, target, height, 1, jumpDuration)
        .SetEase(jumpEase)
        .OnUpdate([modelTransform, jumpTargetDirection] {
            engine::Transform* m = modelTransform.Get();
            if (m && jumpTargetDirection.SqrMagnitude() > 1e-10f)
                m->SetRotation(engine::Quaternion::LookRotation(jumpTargetDirection));
        })
        .OnComplete([self] {
            // The landing frees the frog even if the trampoline has gone meanwhile.
            if (HazardFrog* landed = HazardFrog::Find()) {
                SetFly(*landed, false);
                HoldFrog(*landed, false);
                landed->TrampolineEvent().Raise();
            }
            if (Trampoline* t = self.Get()) t->Invoke("DelayTrailOff", 1);
        });
    co_yield engine::NextFrame();
}

void Trampoline::DelayTrailOff() {
    if (HazardFrog* frog = HazardFrog::Find())
        if (engine::GameObject* trail = frog->TrampolineTrail()) trail->SetActive(false);
}
