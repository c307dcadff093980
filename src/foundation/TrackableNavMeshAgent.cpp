#include "src/foundation/TrackableNavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"

namespace NavMeshCallbackSystem {

void TrackableNavMeshAgent::Awake() { agent = GetComponent<engine::NavMeshAgent>(); }

engine::Vector3 TrackableNavMeshAgent::Velocity() const {
    return agent ? agent->velocity() : engine::Vector3::Zero();
}

float TrackableNavMeshAgent::RemainingDistance() const { return agent ? agent->remainingDistance() : 0.0f; }

// Cleared before it runs, so a callback may set the next one.
void TrackableNavMeshAgent::Fire(NavMeshAgentCallback& callback) {
    NavMeshAgentCallback fn = std::move(callback);
    callback = nullptr;
    if (fn) fn();
}

void TrackableNavMeshAgent::Update() {
    engine::NavMeshAgent* a = agent.Get();
    if (!a || !a->enabled()) return;
    switch (status) {
        case NavMeshAgentStatus::PATH_CALCULATED:
            if (a->remainingDistance() <= a->stoppingDistance && (!a->hasPath() || a->velocity().SqrMagnitude() == 0)) {
                status = NavMeshAgentStatus::PATH_FINISHED;
                Fire(onPathComplete);
            }
            break;
        case NavMeshAgentStatus::CALCULATING_PATH:
            if (!a->pathPending()) {
                status = NavMeshAgentStatus::PATH_CALCULATED;
                Fire(onPathStart);
            }
            break;
        case NavMeshAgentStatus::PATH_FINISHED: break;
    }
}

bool TrackableNavMeshAgent::SetDestination(engine::Vector3 target, bool removeEvents) {
    if (removeEvents) onPathComplete = nullptr;
    if (status != NavMeshAgentStatus::PATH_FINISHED) Fire(onPathChanged);
    engine::NavMeshAgent* a = agent.Get();
    if (!a) {
        engine::Log::Error("TrackableNavMeshAgent on '" + gameObject().name() + "' has no navigation agent");
        return false;
    }
    const bool accepted = a->SetDestination(target);
    if (accepted) status = NavMeshAgentStatus::CALCULATING_PATH;
    return accepted;
}

}  // namespace NavMeshCallbackSystem
