/*
 * Runs the crab as a state machine. Setup subscribes to the frog's jumps, trampoline and respawns;
 * those events update playerInLane and wake a sleeping crab, while the trigger callbacks keep
 * playerInRange. LateUpdate moves the crab in the Moving state, and the coroutines time the other
 * states, reading both flags when their pause ends to choose what follows.
 */
#include "src/hazards/Crab.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tweening/Tweens.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/PhysicsLayers.h"

using engine::Vector3;

namespace {
constexpr float SightLength = 100;
}

const char* Crab::StateName(CrabStates state) {
    switch (state) {
        case CrabStates::Sleep: return "Sleep";
        case CrabStates::Wake: return "Wake";
        case CrabStates::FallAsleep: return "FallAsleep";
        case CrabStates::Moving: return "Moving";
        case CrabStates::Stopping: return "Stopping";
        case CrabStates::Attack: return "Attack";
    }
    return "Unknown";
}

void Crab::Setup(float lane) {
    laneIndex = lane;
    SetCrabState(CrabStates::Sleep);
    playerInLane = false;
    playerInRange = false;
    PlayerHop* frog = PlayerHop::Instance.Get();
    if (!frog) {
        engine::Log::Warning("Crab '" + name() + "': no frog in the scene, it stays asleep");
        // Nothing is subscribed and player stays as it was, so no event from a frog can wake this
        // crab.
        return;
    }
    player = &frog->transform();
    // Bound to the crab, so a destroyed crab is never called.
    frog->OnJump.Subscribe(this, &Crab::CheckPlayerIsOnLane);
    frog->OnTrampoline.Subscribe(this, &Crab::RespawnCheck);
    if (LivesManager* lives = LivesManager::Instance.Get()) lives->OnRespawn.Subscribe(this, &Crab::RespawnCheck);
}

void Crab::SetCrabState(CrabStates value) {
    if (value == _crabState) return;
    engine::Log::Info(std::string("Crab state changed: ") + StateName(value));
    _crabState = value;
}

void Crab::Trigger(const char* triggerName) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(triggerName);
}

void Crab::CheckPlayerIsOnLane(Vector3 playerPos) {
    // The frog's x is rounded before the comparison, so 2.4 counts as lane 2. The lane index is
    // compared as it stands and must be a whole number to match.
    if (engine::Mathf::Round(playerPos.x) != laneIndex) {
        playerInLane = false;
        engine::Log::Info("LEFT LANE");
        return;
    }
    // A blocked view leaves playerInLane unchanged; only a position in another lane clears it
    // here.
    if (!CheckObstacles()) return;
    playerInLane = true;
    // In the other states setting the flag is enough, since the running coroutine or LateUpdate
    // reads it.
    if (_crabState == CrabStates::Sleep) StartCoroutine(IE_CrabWake());
}

void Crab::RespawnCheck() {
    playerInRange = false;
    // The zero position stands for lane 0, so a crab in another lane takes the frog as gone. A
    // crab in lane 0 still has to see it.
    CheckPlayerIsOnLane(Vector3{0, 0, 0});
}

bool Crab::CheckObstacles() {
    engine::Transform* frog = player.Get();
    if (!frog) return false;
    const Vector3 here = transform().position();
    const Vector3 toFrog = (frog->position() - here).Normalized();
    const bool towardNegative = !(toFrog.z > 0);
    engine::Log::Info(std::string("IS ") + (towardNegative ? "True" : "False"));
    engine::RaycastHit hit;
    // The ray runs at height 0 along z only, whatever the crab's own height.
    const Vector3 origin{here.x, 0, here.z};
    const Vector3 dir{0, 0, towardNegative ? -1.0f : 1.0f};
    // stopObstacles has to include the frog's layer as well as the obstacles. The ray must hit the
    // frog itself, so something standing in between hides it.
    if (!engine::Physics::Raycast(origin, dir, hit, SightLength, stopObstacles)) return false;
    const int layer = hit.gameObject()->layer();
    engine::Log::Info("LAYER HIT" + std::to_string(layer));
    return layer == PhysicsLayers::FrogLayer;
}

void Crab::OnCrabAttackDmg() {
    // The strike counts only if the frog is still within reach and on the side where the swing
    // began.
    if (!playerInRange || isAttackingLeft != isLeft) return;
    if (LivesManager* lives = LivesManager::Instance.Get()) StartCoroutine(lives->DoDamage(8));
    // Clearing both flags ends the loop in IE_CrabAttack after its pause and sends the crab to
    // IE_CrabStopping instead of back to the chase.
    playerInLane = false;
    playerInRange = false;
}

void Crab::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() == PhysicsLayers::FrogLayer) playerInRange = true;
}

void Crab::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().layer() == PhysicsLayers::FrogLayer) playerInRange = false;
}

void Crab::LateUpdate() {
    engine::Transform* frog = player.Get();
    // Once the frog has left the lane, the last direction and side are kept.
    if (playerInLane && frog) {
        direction = (frog->position() - transform().position()).Normalized();
        isLeft = direction.z > 0;
    }
    if (_crabState != CrabStates::Moving) return;
    Trigger(direction.z > 0 ? "WalkLeft" : "WalkRight");
    // Dropping x and y keeps the crab in its lane, and normalizing again restores full speed: (0,
    // -0.6, 0.8) becomes (0, 0, 1).
    direction = Vector3{0, 0, direction.z}.Normalized();
    transform().Translate(direction * moveSpeed * engine::Time::DeltaTime());
    if (!playerInLane) StartCoroutine(IE_CrabStopping());
    if (playerInRange) StartCoroutine(IE_CrabAttack());
}

void Crab::AfterPause() {
    // The lane is checked first, so a crab whose frog has left goes to sleep even if playerInRange
    // is still set.
    if (!playerInLane)
        StartCoroutine(IE_CrabSleep());
    else if (playerInRange)
        StartCoroutine(IE_CrabAttack());
    else
        SetCrabState(CrabStates::Moving);
}

engine::Routine Crab::IE_CrabWake() {
    SetCrabState(CrabStates::Wake);
    Trigger("WakeUp");
    co_yield engine::Seconds(wakeSpeed);
    AfterPause();
}

engine::Routine Crab::IE_CrabSleep() {
    SetCrabState(CrabStates::FallAsleep);
    Trigger("Stop");
    co_yield engine::Seconds(sleepSpeed);
    // A frog that came back during the pause only set the flag, because the state was not Sleep,
    // so the wake-up has to start here.
    if (playerInLane)
        StartCoroutine(IE_CrabWake());
    else
        SetCrabState(CrabStates::Sleep);
}

engine::Routine Crab::IE_CrabStopping() {
    SetCrabState(CrabStates::Stopping);
    const float z = transform().localPosition().z;
    // From z 2.3 at speed 1 the target is 2, the distance 0.3, and the walk lasts 0.3 seconds.
    const float target = engine::Mathf::Round(z);
    const float distance = engine::Mathf::Abs(target - z);
    Trigger(target > z ? "WalkLeft" : "WalkRight");
    // A crab without speed steps straight onto its cell instead of waiting forever.
    const float duration = moveSpeed > 0 ? distance / moveSpeed : 0;
    engine::Tweens::LocalMoveZ(transform(), target, duration);
    // Waits as long as the tween runs, so the next state is chosen when the walk to the cell is
    // due to end.
    co_yield engine::Seconds(duration);
    AfterPause();
}

engine::Routine Crab::IE_CrabAttack() {
    SetCrabState(CrabStates::Attack);
    do {
        Trigger(isLeft ? "AttackLeft" : "AttackRight");
        // Remembers the side of this swing, since LateUpdate may change isLeft before the hit
        // event arrives.
        isAttackingLeft = isLeft;
        co_yield engine::Seconds(attackSpeed);
    } while (playerInRange);
    if (playerInLane)
        SetCrabState(CrabStates::Moving);
    else
        StartCoroutine(IE_CrabStopping());
}
