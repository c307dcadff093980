#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Tells whether a transform's world pose may have moved since it was last looked at, from the
// local pose of it and of each of its ancestors, compared by value: a world pose is computed from
// these alone, so an unchanged chain gives the very same numbers, even where a pose is set again
// to what it was every frame. A chain deeper than it keeps always counts as changed.
class PoseStamp {
public:
    // True when the pose may have changed (or was never seen); records what it sees now. With
    // `planOnly`, only where the chain puts a point's x and y counts: while no link turns, a
    // point's depth (its z) never reaches them, so moves and stretches along z alone are no change.
    bool Changed(const engine::Transform* t, bool planOnly = false) {
        bool plan = true, depth = true, unturned = true;
        int n = 0;
        for (const engine::Transform* a = t; a; a = a->parent(), ++n) {
            if (n == MaxDepth) {
                count = -1;
                return true;
            }
            const Link link{a, a->localPosition(), a->localRotation(), a->localScale()};
            if (n < count) {
                const Link& was = links[n];
                plan = plan && was.at == link.at && was.rotation == link.rotation &&
                       was.position.x == link.position.x && was.position.y == link.position.y &&
                       was.scale.x == link.scale.x && was.scale.y == link.scale.y;
                depth = depth && was.position.z == link.position.z && was.scale.z == link.scale.z;
            } else {
                plan = false;
            }
            unturned = unturned && link.rotation.x == 0 && link.rotation.y == 0 && link.rotation.z == 0;
            links[n] = link;
        }
        plan = plan && n == count;
        count = n;
        return !(plan && (depth || (planOnly && unturned)));
    }
    void Forget() { count = -1; }

private:
    struct Link {
        const engine::Transform* at = nullptr;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };
    static constexpr int MaxDepth = 12;
    Link links[MaxDepth];
    int count = -1;
};
