#pragma once
#include "engine/core/Transform.h"
#include "src/foundation/RegisteredInterface.h"

class RiverPlatform;
class RiverLaneManager;

// What the platforms and lanes read and write on the frog. The hop controller implements it on
// its component (class PlayerHop : public SceneSingleton<PlayerHop>, public PlayfieldFrog),
// forwarding to its `turtlePlatform`, `slowedLane` and `blockMove` fields, and registers as it
// wakes. Without a frog, landings and sinking touch no frog state.
class PlayfieldFrog : public RegisteredInterface<PlayfieldFrog> {
public:
    virtual ~PlayfieldFrog() = default;

    virtual engine::Transform& FrogTransform() = 0;
    // The sinking turtle the frog stands on, or nullptr.
    virtual RiverPlatform* TurtlePlatform() = 0;
    virtual void SetTurtlePlatform(RiverPlatform* platform) = 0;
    // The moving lane whose logs the frog's landing synced.
    virtual void SetSlowedLane(RiverLaneManager* lane) = 0;
    // The input gate: a blocked frog does not hop.
    virtual void SetBlockMove(bool block) = 0;
};
