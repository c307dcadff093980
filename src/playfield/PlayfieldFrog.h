#pragma once
#include "engine/core/Runtime.h"

class RiverPlatform;
class RiverLaneManager;

// What the platforms and lanes read and write on the frog. The hop controller implements it on
// its component (class PlayerHop : public SceneSingleton<PlayerHop>, public PlayfieldFrog),
// forwarding to its `turtlePlatform` and `slowedLane` fields; the playfield finds the first live
// one in the loaded scenes. Without a frog, landings and sinking touch no frog state.
class PlayfieldFrog {
public:
    virtual ~PlayfieldFrog() = default;

    virtual engine::Transform& FrogTransform() = 0;
    // The sinking turtle the frog stands on, or nullptr.
    virtual RiverPlatform* TurtlePlatform() = 0;
    virtual void SetTurtlePlatform(RiverPlatform* platform) = 0;
    // The moving lane whose logs the frog's landing synced.
    virtual void SetSlowedLane(RiverLaneManager* lane) = 0;

    static PlayfieldFrog* Find() { return engine::FindObjectOfType<PlayfieldFrog>(); }
};
