/*
 * Turns its object towards the frog while the frog is inside the sight trigger. The trigger events
 * set isLooking together with the animator's SeePlayer flag, and LateUpdate does the turning from
 * isLooking. Shark reads the same flag to put off its dive, so both values must be cleared
 * together, as StopLooking does on respawn.
 */
#include "src/hazards/SharkLookAt.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/PhysicsLayers.h"

void SharkLookAt::Start() {
    if (PlayerHop* frog = PlayerHop::Instance.Get()) player = &frog->transform();
    if (LivesManager* lives = LivesManager::Instance.Get()) lives->OnRespawn.Subscribe(this, &SharkLookAt::StopLooking);
}

void SharkLookAt::SetSeePlayer(bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool("SeePlayer", value);
}

void SharkLookAt::StopLooking() {
    isLooking = false;
    SetSeePlayer(false);
}

void SharkLookAt::ToggleSight(bool toggle) {
    if (engine::Collider* c = collider.Get()) c->SetEnabled(toggle);
    // Sight that is switched off clears the look itself instead of waiting for an exit event.
    if (!toggle) StopLooking();
}

void SharkLookAt::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& go = other.gameObject();
    if (go.layer() != PhysicsLayers::FrogLayer || go.tag() == "crocPrefab") return;
    isLooking = true;
    SetSeePlayer(true);
}

void SharkLookAt::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().layer() != PhysicsLayers::FrogLayer) return;
    isLooking = false;
    SetSeePlayer(false);
}

void SharkLookAt::LateUpdate() {
    if (!isLooking) return;
    engine::Transform* frog = player.Get();
    if (!frog) return;
    engine::Vector3 d = frog->position() - transform().position();
    // Dropping the height keeps the turn level: an offset of (3, 5, 4) becomes (3, 0, 4).
    d.y = 0;
    // A frog directly above or below leaves no direction to face, so the last rotation stays.
    if (d.SqrMagnitude() < 1e-10f) return;
    transform().SetRotation(engine::Quaternion::LookRotation(d, engine::Vector3::Up()));
}
