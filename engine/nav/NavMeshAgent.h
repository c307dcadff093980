#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A path-following agent on the ground plane. There is no navigation mesh: the path to a
// destination is the straight line across the x-z plane (height is kept), found one frame after
// it is asked for, and walked at `speed` until the agent is within `stoppingDistance`.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float stoppingDistance = 0;

    // False (and an error log) for an inactive or disabled agent or a point that is not finite.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return target; }
    void ResetPath();

    bool pathPending() const { return pending; }
    bool hasPath() const { return path; }
    // Along the path; infinite while the path is pending, 0 with no path.
    float remainingDistance() const;
    Vector3 velocity() const { return currentVelocity; }
    bool isStopped = false;

    void Update() override;
    void OnDisable() override;

private:
    float PlanarDistance() const;

    Vector3 target;
    bool pending = false;
    bool path = false;
    long long requestFrame = 0;
    Vector3 currentVelocity;
};

}  // namespace engine
