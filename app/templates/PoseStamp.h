#pragma once
#include "engine/core/Transform.h"

// Tells whether a transform's world pose may have moved since it was last looked at, from the
// local pose versions of it and each of its ancestors: every change of a local pose or of a
// parent bumps one, so an unchanged stamp means the very same world pose. A chain deeper than it
// keeps always counts as changed.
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
            const Link link{a, a->axesVersion, a->positionVersion};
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
        unsigned axes = 0, position = 0;
        bool operator==(const Link&) const = default;
    };
    static constexpr int MaxDepth = 12;
    Link links[MaxDepth];
    int count = -1;
};
