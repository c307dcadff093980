/*
 * Moves its object straight towards a target in the x-z plane, one step per Update. A request
 * first waits as pending, then becomes a path in an Update of a later frame, which also takes the
 * first step if nothing holds the agent. Distances ignore height, so a target directly above
 * counts as reached.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

bool NavMeshAgent::SetDestination(Vector3 t) {
    if (!isActiveAndEnabled()) {
        Log::Error("SetDestination needs an active and enabled agent ('" + gameObject().name() + "')");
        return false;
    }
    if (!std::isfinite(t.x) || !std::isfinite(t.y) || !std::isfinite(t.z)) {
        Log::Error("SetDestination was given a point that is not finite ('" + gameObject().name() + "')");
        return false;
    }
    target = t;
    pending = true;
    requestFrame = Runtime::Current().time.frameCount;
    return true;
}

void NavMeshAgent::ResetPath() {
    pending = false;
    path = false;
    currentVelocity = {};
}

float NavMeshAgent::PlanarDistance() const {
    Vector3 p = transform().position();
    float dx = target.x - p.x, dz = target.z - p.z;
    return std::sqrt(dx * dx + dz * dz);
}

float NavMeshAgent::remainingDistance() const {
    if (pending) return std::numeric_limits<float>::infinity();
    return path ? PlanarDistance() : 0.0f;
}

void NavMeshAgent::Update() {
    // A request made in frame 10 stays pending through frame 10, whatever the order of updates,
    // and becomes a path in frame 11.
    if (pending && Runtime::Current().time.frameCount > requestFrame) {
        pending = false;
        path = true;
    }
    // Cleared first, so that each early return below leaves a standing agent with zero velocity.
    currentVelocity = {};
    if (!path || isStopped) return;
    float dt = Time::DeltaTime();
    float left = PlanarDistance();
    constexpr float tolerance = 1e-4f;
    // With a stoppingDistance of 2 the agent halts about 2 away and keeps its path; only a target
    // reached within the tolerance clears it.
    if (left <= stoppingDistance + tolerance) {
        // Arrived: a path walked to its very end is used up.
        if (left <= tolerance) path = false;
        return;
    }
    if (dt <= 0 || speed <= 0) return;
    // Capped so the agent does not overshoot: with speed 3.5, dt 0.1, left 2.2 and
    // stoppingDistance 2, the step is 0.2, not 0.35, and the velocity is 2.
    float step = std::min(speed * dt, left - stoppingDistance);
    Vector3 p = transform().position();
    Vector3 dir{(target.x - p.x) / left, 0, (target.z - p.z) / left};
    transform().SetPosition(p + dir * step);
    currentVelocity = dir * (step / dt);
}

void NavMeshAgent::OnDisable() { currentVelocity = {}; }

}  // namespace engine
