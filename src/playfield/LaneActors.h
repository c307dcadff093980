#pragma once
#include <set>

// What the lanes hand the actors they create, right after the copy is made. Each actor's
// component implements its hook (class Crab : public engine::Component, public LaneCrab, and so
// on); the lane finds it on the copy's root object. A copy without its hook is placed and left
// as it is.

// A crab of a ground lane.
class LaneCrab {
public:
    virtual ~LaneCrab() = default;
    // The world x of the crab's lane.
    virtual void Setup(float laneIndex) = 0;
    virtual void SetMoveSpeed(float moveSpeed) = 0;
};

// The train of a train lane.
class LaneTrain {
public:
    virtual ~LaneTrain() = default;
    virtual void SetTrainSpeed(float trainSpeed) = 0;
};

// The trampoline of an obstacle lane; lane i stands at world x = i.
class LaneTrampoline {
public:
    virtual ~LaneTrampoline() = default;
    virtual void SetTargetLaneIndex(int targetLaneIndex) = 0;
};

// A bird crossing a ground lane.
class LaneBird {
public:
    virtual ~LaneBird() = default;
    // Sets `alwaysDropItem` and `itemsToDrop`; StartMoving follows.
    virtual void SetDrop(bool alwaysDropItem, float itemsToDrop) = 0;
    virtual void StartMoving() = 0;
};

// The shark of a static water lane, given the lane's free inner cells (possibly none).
class LaneShark {
public:
    virtual ~LaneShark() = default;
    virtual void Setup(const std::set<int>& freeCells) = 0;
};

// A collectible placed on a platform tile: told its tile so a pick-up can free it.
class PlatformTile;
class TileCollectible {
public:
    virtual ~TileCollectible() = default;
    virtual void SetPlatformTile(PlatformTile* tile) = 0;
};
