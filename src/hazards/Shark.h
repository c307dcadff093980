#pragma once
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "src/playfield/LaneActors.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
class SharkLookAt;

// The enemy of a static water lane: surfaces at a free cell, stays up ten to fifteen seconds
// (longer while it bites or watches the frog), dives and comes up elsewhere. A bite that lands
// while the frog is still in the bite trigger costs a life.
class Shark : public engine::Component, public LaneShark {
public:
    engine::Ref<engine::Animator> animator;
    float biteDelay = 1;
    engine::Ref<engine::Collider> collider;  // the bite trigger
    engine::Ref<SharkLookAt> sharkLookAt;

    void Awake() override;
    void Setup(const std::set<int>& hashPositions) override;
    void PlayerLeftDanger();
    engine::Routine IE_SharkSinkLoop();
    engine::Routine IE_Bite();
    void BiteEvent();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool PlayerInRange() const { return playerInRange; }
    bool IsBiting() const { return isBiting; }

private:
    void Trigger(const char* name);
    void PickCell();
    void SetTriggers(bool on);
    bool Watching() const;

    std::vector<int> positionsList;
    bool playerInRange = false;
    bool isBiting = false;
};
