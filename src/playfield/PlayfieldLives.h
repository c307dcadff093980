#pragma once
#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"

// What a sinking turtle needs of the lives manager. LivesManager implements it on its component
// (class LivesManager : public SceneSingleton<LivesManager>, public PlayfieldLives), returning its
// `isStared` flag and its `DoDamage` routine, which the turtle starts on itself.
class PlayfieldLives {
public:
    virtual ~PlayfieldLives() = default;

    virtual bool IsStared() const = 0;
    virtual engine::Routine DoDamage(int debugNumber) = 0;

    static PlayfieldLives* Find() { return engine::FindObjectOfType<PlayfieldLives>(); }
};
