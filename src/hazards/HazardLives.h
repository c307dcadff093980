#pragma once
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"

// What the hazards need of the lives manager. LivesManager implements it on its component
// (class LivesManager : ..., public HazardLives): its `DoDamage` and `GameOver` routines, which a
// hazard starts on itself, its `isStared` flag and its `OnRespawn` event.
class HazardLives {
public:
    virtual ~HazardLives() = default;

    virtual engine::Routine DoDamage(int debugNumber) = 0;
    virtual engine::Routine GameOver(int debug) = 0;
    virtual void SetStared(bool isStared) = 0;
    // Raised at the start of every respawn.
    virtual engine::Event<>& RespawnEvent() = 0;

    static HazardLives* Find() { return engine::FindObjectOfType<HazardLives>(); }
};
