#pragma once
#include "engine/core/Component.h"

class Crab;

// On the crab's model: relays the attack animation's hit event to the crab.
class CrabAttackEvent : public engine::Component {
public:
    engine::Ref<Crab> crab;

    void Awake() override;
    void CrabHit();
};
