#pragma once
#include "engine/core/Transform.h"

// Tells whether a transform's world pose may have moved since it was last looked at, from the
// counters the transforms keep of changes on the way to the root (one read, not a walk): a world
// pose is computed from the local poses alone, so while none of them changed it is the very same
// numbers.
//
// Given a lane (`band`) on the chain, it tells instead whether a point held below the lane may
// have moved across or up the lane, that is in its x or y in the lane's space: a link below the
// lane that moved only along its parent's z, with no turn on any link between it and the lane,
// carried the point along the lane and nowhere else (a log drifting down its lane), as a link
// without a turn maps z to z and x, y to x, y, each by its own scale and offset, exactly. Where a
// link between turns, or the lane is not on the chain, any move counts.
class PoseStamp {
public:
    // True when the pose may have changed (or was never seen); records what it sees now.
    bool Changed(const engine::Transform* t, const engine::Transform* band = nullptr) {
        if (!t) return true;
        if (t != seenAt || band != seenBand) return Record(t, band);
        if (alongFree && band) {
            if (t->WorldCrossVersion() != seen || band->WorldPoseVersion() != bandSeen) return Record(t, band);
        } else if (t->WorldPoseVersion() != seen) {
            return Record(t, band);
        }
        return false;
    }
    void Forget() { seenAt = nullptr; }

private:
    bool Record(const engine::Transform* t, const engine::Transform* band) {
        seenAt = t;
        seenBand = band;
        alongFree = false;
        // Every link from the holder up to the lane must be free of turns: a move along any of
        // them, or along the lane, then stays along the lane.
        if (band) {
            const engine::Transform* a = t->parent();
            for (; a && a != band; a = a->parent()) {
                const engine::Quaternion q = a->localRotation();
                if (q.x != 0 || q.y != 0 || q.z != 0) break;
            }
            alongFree = a == band;
        }
        // The lane's own pose and everything above it count whichever way they move.
        if (alongFree && band) {
            seen = t->WorldCrossVersion();
            bandSeen = band->WorldPoseVersion();
        } else {
            seen = t->WorldPoseVersion();
        }
        return true;
    }
    const engine::Transform* seenAt = nullptr;
    const engine::Transform* seenBand = nullptr;
    bool alongFree = false;
    unsigned seen = 0, bandSeen = 0;
};
