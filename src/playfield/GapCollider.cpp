#include "src/playfield/GapCollider.h"

#include "engine/physics/Collider.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"

void GapCollider::OnTriggerEnter(engine::Collider& other) {
    if (other.transform().parent() == transform().parent()) return;  // a part of this very log
    RiverPlatform* log = riverPlatform.Get();
    if (!log || !log->riverLaneManager) return;
    RiverLaneManager& lane = *log->riverLaneManager;
    lane.syncedRiverPlatforms.push_back(log);
    log->platformSpeed = lane.riverSpeed;
    if (collider) collider->SetEnabled(false);

    const float f = log->gapColliderFront ? log->gapColliderFront->transform().localPosition().z : 0.0f;
    const float w = other.transform().position().z;
    engine::Vector3 p = log->transform().position();
    p.z = lane.direction ? w - (f + 1) : w + (f + 1);
    log->transform().SetPosition(p);
}
