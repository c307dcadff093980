#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {
class NavMeshAgent;
}

namespace NavMeshCallbackSystem {

enum class NavMeshAgentStatus { CALCULATING_PATH = 0, PATH_CALCULATED = 1, PATH_FINISHED = 2 };

using NavMeshAgentCallback = std::function<void()>;

// Turns a navigation agent's path progress into one-shot callbacks: path start, path changed and
// path complete. Each callback is cleared when it fires.
class TrackableNavMeshAgent : public engine::Component {
public:
    NavMeshAgentCallback onPathStart;
    NavMeshAgentCallback onPathChanged;
    NavMeshAgentCallback onPathComplete;

    engine::Vector3 Velocity() const;
    float RemainingDistance() const;
    NavMeshAgentStatus Status() const { return status; }

    // Whether the agent accepted the destination; false (logged) when there is no agent.
    bool SetDestination(engine::Vector3 target, bool removeEvents);

    void Awake() override;
    void Update() override;

private:
    static void Fire(NavMeshAgentCallback& callback);

    engine::Ref<engine::NavMeshAgent> agent;
    NavMeshAgentStatus status = NavMeshAgentStatus::PATH_FINISHED;
};

}  // namespace NavMeshCallbackSystem
