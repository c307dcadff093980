/*
 * Registers as the current RackHearts on waking, then answers each picked heart with a flight
 * whose callback adds the life through LivesManager.
 */
#include "src/screens/HeartCounter.h"

#include "engine/core/Transform.h"
#include "src/player/LivesManager.h"
#include "src/screens/UiFlight.h"

void HeartCounter::Awake() { RegisterCurrent(*this); }

void HeartCounter::HeartParticle(engine::Vector3 realWorldPos) {
    UiFlight::Fly(realWorldPos, particleTarget.Get(), heartParticle, particleEase, particleMoveTime, [] {
        if (LivesManager* lives = LivesManager::Instance.Get()) lives->AddLife();
    });
}
