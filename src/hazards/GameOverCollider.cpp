/*
 * Answers a frog entering the volume with damage or the end of the level, and destroys
 * collectibles that enter an enemy volume.
 */
#include "src/hazards/GameOverCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "src/hazards/CollectibleLayers.h"
#include "src/player/LivesManager.h"

namespace {
constexpr int VolumeDamage = 4;
constexpr int TimeOrVolumeGameOver = 2;
constexpr float RestSeconds = 2;
}  // namespace

// The Invoke in OnTriggerEnter finds the method by this name, so both strings must match.
void GameOverCollider::Awake() { BindMethod("TurnOnCollider", &GameOverCollider::TurnOnCollider); }

void GameOverCollider::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    if (go.layer() == PhysicsLayers::FrogLayer) {
        LivesManager* lives = LivesManager::Instance.Get();
        if (damageOptions == DamageOptions::LoseLife) {
            if (lives) StartCoroutine(lives->DoDamage(VolumeDamage));
            // Switched off so that the frog cannot be hurt again by this volume until
            // TurnOnCollider runs 2 seconds later.
            if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
            Invoke("TurnOnCollider", RestSeconds);
        } else if (lives) {
            StartCoroutine(lives->GameOver(TimeOrVolumeGameOver));
        }
    }
    if (isEnemy && IsCollectibleLayer(go.layer())) engine::Destroy(&go);
}

void GameOverCollider::TurnOnCollider() {
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
}
