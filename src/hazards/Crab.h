#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "src/playfield/LaneActors.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// The enemy of a crab lane: sleeps in its cell, wakes when the frog lands in its lane in sight,
// walks after it along the lane, attacks within reach, and walks back to a whole cell to sleep
// once the frog has left.
class Crab : public engine::Component, public LaneCrab {
public:
    enum class CrabStates { Sleep = 0, Wake = 1, FallAsleep = 2, Moving = 3, Stopping = 4, Attack = 5 };

    engine::Ref<engine::Animator> animator;
    float moveSpeed = 1;
    float attackSpeed = 1;
    float wakeSpeed = 1;
    float sleepSpeed = 1;
    engine::LayerMask stopObstacles;
    engine::Ref<engine::Transform> player;
    engine::Vector3 direction;
    bool playerInRange = false;

    void Setup(float laneIndex) override;
    void SetMoveSpeed(float speed) override { moveSpeed = speed; }

    CrabStates crabState() const { return _crabState; }
    void SetCrabState(CrabStates value);
    bool PlayerInLane() const { return playerInLane; }

    void CheckPlayerIsOnLane(engine::Vector3 playerPos);
    void RespawnCheck();
    bool CheckObstacles();
    void OnCrabAttackDmg();

    engine::Routine IE_CrabWake();
    engine::Routine IE_CrabSleep();
    engine::Routine IE_CrabStopping();
    engine::Routine IE_CrabAttack();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void LateUpdate() override;

    static const char* StateName(CrabStates state);

private:
    void Trigger(const char* name);
    // After a wake-up or a walk back: sleep, strike or walk on.
    void AfterPause();

    float laneIndex = 0;
    bool isLeft = false;
    bool isAttackingLeft = false;
    bool playerInLane = false;
    CrabStates _crabState = CrabStates::Sleep;
};
