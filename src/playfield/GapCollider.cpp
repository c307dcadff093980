#include "src/playfield/GapCollider.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/physics/Collider.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"

namespace {
constexpr std::size_t LaneLogRoom = 32;
}

void GapCollider::OnTriggerEnter(engine::Collider& other) {
    if (other.transform().parent() == transform().parent()) return;  // a part of this very log
    RiverPlatform* log = riverPlatform.Get();
    if (!log || !log->riverLaneManager) return;
    RiverLaneManager& lane = *log->riverLaneManager;
    // Logs that left the stream are of no use to the list: dropped before it would grow, it keeps
    // the room it has and stays as long as the logs in play. The first join makes room for more
    // logs than a lane carries at once, so joining never grows it mid-game.
    auto& synced = lane.syncedRiverPlatforms;
    if (synced.size() == synced.capacity())
        std::erase_if(synced, [](const engine::Ref<RiverPlatform>& p) { return !p; });
    if (synced.size() == synced.capacity()) synced.reserve(std::max(synced.capacity() * 2, LaneLogRoom));
    synced.push_back(log);
    log->platformSpeed = lane.riverSpeed;
    if (collider) collider->SetEnabled(false);

    const float f = log->gapColliderFront ? log->gapColliderFront->transform().localPosition().z : 0.0f;
    const float w = other.transform().position().z;
    engine::Vector3 p = log->transform().position();
    p.z = lane.direction ? w - (f + 1) : w + (f + 1);
    log->transform().SetPosition(p);
}
