#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Tells whether a transform's world pose may have moved since it was last looked at, from the
// local pose of it and of each of its ancestors, compared by value: a world pose is computed from
// these alone, so an unchanged chain gives the very same numbers, even where a pose is set again
// to what it was every frame. A chain deeper than it keeps always counts as changed.
class PoseStamp {
public:
    // True when the pose may have changed (or was never seen); records what it sees now.
    bool Changed(const engine::Transform* t) {
        bool same = true;
        int n = 0;
        for (const engine::Transform* a = t; a; a = a->parent(), ++n) {
            if (n == MaxDepth) {
                count = -1;
                return true;
            }
            const Link link{a, a->localPosition(), a->localRotation(), a->localScale()};
            same = same && n < count && links[n] == link;
            links[n] = link;
        }
        same = same && n == count;
        count = n;
        return !same;
    }
    void Forget() { count = -1; }

private:
    struct Link {
        const engine::Transform* at = nullptr;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        bool operator==(const Link&) const = default;
    };
    static constexpr int MaxDepth = 12;
    Link links[MaxDepth];
    int count = -1;
};
