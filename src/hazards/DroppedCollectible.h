#pragma once

namespace engine {
class Animator;
}

// What a bird needs of the collectible it drops: the item's animator, which takes "FromBird".
// CollectibleObj implements it on the item's root, returning its `animator` (or nullptr).
class DroppedCollectible {
public:
    virtual ~DroppedCollectible() = default;
    virtual engine::Animator* CollectibleAnimator() = 0;
};
