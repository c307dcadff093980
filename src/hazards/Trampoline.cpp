/*
 * Throws the frog to the lane targetLaneIndex when it enters the trigger. IE_Jump waits out the
 * frog's hop, locks the frog through HoldFrog, then starts a jump tween whose completion callback
 * unlocks it. OnTrampoline is raised both at contact and at landing; sharks use it to forget a
 * frog in range. The frog is looked up again after each wait, since it may be gone by then.
 */
#include "src/hazards/Trampoline.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tweening/Tweens.h"
#include "src/foundation/AudioManager.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/ui/HapticsSettings.h"

using engine::Vector3;

namespace {

// Used in pairs, on at launch and off at landing; a frog without an animator is still thrown.
void SetFly(PlayerHop& frog, bool on) {
    if (engine::Animator* model = frog.frogAnimator.Get()) model->SetBool("Fly", on);
}

// Locks or frees the frog for the flight: shield, collider and input.
void HoldFrog(PlayerHop& frog, bool hold) {
    // The three states are set outright and not counted, so each hold needs its release, which
    // comes from the tween's OnComplete.
    if (LivesManager* lives = LivesManager::Instance.Get()) lives->isStared = hold;
    if (engine::Collider* c = frog.playerCollider.Get()) c->SetEnabled(!hold);
    frog.blockMove = hold;
}
}  // namespace

void Trampoline::Awake() { BindMethod("DelayTrailOff", &Trampoline::DelayTrailOff); }

void Trampoline::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() == PhysicsLayers::FrogLayer) StartCoroutine(IE_Jump());
}

engine::Routine Trampoline::IE_Jump() {
    PlayerHop* frog = PlayerHop::Instance.Get();
    if (!frog) co_return;
    frog->OnTrampoline.Raise();
    // Launching only after the hop time lets the frog's own move finish before the tween takes
    // over its position.
    co_yield engine::Seconds(PlayerHop::HopTime);

    // The frog may have gone during the hop onto the trampoline.
    frog = PlayerHop::Instance.Get();
    if (!frog) co_return;
    AudioManager::PlayFXIfPresent(SoundEffect::Trampoline);
    if (hapticsSettings) hapticsSettings->PlayHaptic();
    HoldFrog(*frog, true);

    engine::Transform& body = frog->transform();
    const Vector3 from = body.position();
    // The lane index is the world x of the target, while y and z stay: from (2, 0, 5) with index 6
    // the frog lands at (6, 0, 5).
    const Vector3 target{static_cast<float>(targetLaneIndex), from.y, from.z};
    // Held as a Ref because the update callback outlives this routine and must notice a model that
    // has gone.
    engine::Ref<engine::Transform> model = &frog->Model();
    const Vector3 modelPos = frog->Model().position();
    // Taken once before the flight, so the model keeps one heading through the whole arc instead
    // of following the curve.
    const Vector3 jumpTargetDirection{static_cast<float>(targetLaneIndex) - modelPos.x, from.y - modelPos.y,
                                      from.z - modelPos.z};

    if (engine::GameObject* trail = frog->trampolineTrail.Get()) trail->SetActive(true);
    SetFly(*frog, true);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Jump");

    engine::Ref<Trampoline> self = this;
    engine::Tweens::Jump(body, target, height, 1, jumpDuration)
        .SetEase(jumpEase)
        .OnUpdate([model, jumpTargetDirection] {
            engine::Transform* m = model.Get();
            // A target at the model's own position gives no direction, and the rotation is left
            // alone.
            if (m && jumpTargetDirection.SqrMagnitude() > 1e-10f)
                m->SetRotation(engine::Quaternion::LookRotation(jumpTargetDirection));
        })
        .OnComplete([self] {
            // The landing frees the frog even if the trampoline has gone meanwhile.
            if (PlayerHop* landed = PlayerHop::Instance.Get()) {
                SetFly(*landed, false);
                HoldFrog(*landed, false);
                landed->OnTrampoline.Raise();
            }
            // The trail stays for one more second after landing. The string must match the name
            // bound in Awake.
            if (Trampoline* t = self.Get()) t->Invoke("DelayTrailOff", 1);
        });
    co_yield engine::NextFrame();
}

void Trampoline::DelayTrailOff() {
    if (PlayerHop* frog = PlayerHop::Instance.Get())
        if (engine::GameObject* trail = frog->trampolineTrail.Get()) trail->SetActive(false);
}
