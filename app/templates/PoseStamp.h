#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Tells whether a transform's world pose may have moved since it was last looked at, from the
// local pose of it and of each of its ancestors: a link whose versions stand as last seen is
// unchanged, and so is one set again to the pose it had, compared by value. A world pose is
// computed from these alone, so an unchanged chain gives the very same numbers. A chain deeper
// than it keeps always counts as changed.
//
// Given a lane (`band`) on the chain, it tells instead whether a point held below the lane may
// have moved across or up the lane, that is in its x or y in the lane's space: a link below the
// lane that moved only along its parent's z, with no turn on any link between it and the lane,
// carried the point along the lane and nowhere else (a log drifting down its lane), as a link
// without a turn maps z to z and x, y to x, y, each by its own scale and offset, exactly.
class PoseStamp {
public:
    // True when the pose may have changed (or was never seen); records what it sees now.
    bool Changed(const engine::Transform* t, const engine::Transform* band = nullptr) {
        int n = 0;
        for (const engine::Transform* a = t; a; a = a->parent(), ++n) {
            if (n >= count) return Record(t, band);
            Link& seen = links[n];
            if (seen.at != a) return Record(t, band);
            if (seen.positionVersion != a->positionVersion) {
                const engine::Vector3 p = a->localPosition();
                if (p.x != seen.position.x || p.y != seen.position.y || (p.z != seen.position.z && !seen.alongFree))
                    return Record(t, band);
                seen.position.z = p.z;
                seen.positionVersion = a->positionVersion;
            }
            if (seen.axesVersion != a->axesVersion) {
                if (a->localRotation() != axes[n].rotation || a->localScale() != axes[n].scale) return Record(t, band);
                seen.axesVersion = a->axesVersion;
            }
        }
        if (n != count) return Record(t, band);
        return false;
    }
    void Forget() { count = -1; }

private:
    // What is read every frame, apart from the axes, which are read only when a link was turned or
    // scaled.
    struct Link {
        const engine::Transform* at = nullptr;
        unsigned positionVersion = 0, axesVersion = 0;
        engine::Vector3 position;
        bool alongFree = false;  // below the lane, and no link between it and the lane turns
    };
    struct Axes {
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };
    bool Record(const engine::Transform* t, const engine::Transform* band) {
        int n = 0;
        for (const engine::Transform* a = t; a; a = a->parent(), ++n) {
            if (n == MaxDepth) {
                count = -1;
                return true;
            }
            links[n] = {a, a->positionVersion, a->axesVersion, a->localPosition()};
            axes[n] = {a->localRotation(), a->localScale()};
        }
        count = n;
        // From the lane down: each link is free to move along the lane while none above it turns.
        bool turnAbove = false, inside = false;
        for (int i = n - 1; i >= 0; --i) {
            links[i].alongFree = inside && !turnAbove;
            if (inside) {
                const engine::Quaternion q = axes[i].rotation;
                turnAbove = turnAbove || q.x != 0 || q.y != 0 || q.z != 0;
            }
            if (band && links[i].at == band) inside = true;
        }
        return true;
    }
    static constexpr int MaxDepth = 16;
    Link links[MaxDepth];
    Axes axes[MaxDepth];
    int count = -1;
};
