#pragma once
#include "engine/core/Component.h"
#include "engine/tweening/Ease.h"
#include "src/playfield/LaneActors.h"

namespace engine {
class Animator;
}
namespace Brio::Haptics {
struct HapticsSettings;
}

// A launcher on a ground-lane cell: the frog hopping onto it is thrown in a high arc to another
// lane, shielded and without control until it lands.
class Trampoline : public engine::Component, public LaneTrampoline {
public:
    int targetLaneIndex = 0;
    float height = 3;
    float jumpDuration = 1;
    engine::Ease jumpEase = engine::Ease::Unset;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;
    engine::Ref<engine::Animator> animator;

    void SetTargetLaneIndex(int index) override { targetLaneIndex = index; }
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine IE_Jump();
    void DelayTrailOff();
};
