#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

// A kill volume: the frog entering it loses a life (and the volume rests for 2 seconds) or ends
// the level; an enemy volume also clears the collectibles that enter it.
class GameOverCollider : public engine::Component {
public:
    enum class DamageOptions { GameOver = 0, LoseLife = 1 };

    engine::Ref<engine::Collider> collider;
    bool isEnemy = false;
    DamageOptions damageOptions = DamageOptions::GameOver;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void TurnOnCollider();
};
