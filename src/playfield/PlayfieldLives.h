#pragma once
#include "engine/routine/Routine.h"
#include "src/foundation/RegisteredInterface.h"

// What a sinking turtle needs of the lives manager. LivesManager implements it on its component
// (class LivesManager : public SceneSingleton<LivesManager>, public PlayfieldLives), returning its
// `isStared` flag and its `DoDamage` routine, which the turtle starts on itself; it registers as
// it wakes.
class PlayfieldLives : public RegisteredInterface<PlayfieldLives> {
public:
    virtual ~PlayfieldLives() = default;

    virtual bool IsStared() const = 0;
    virtual engine::Routine DoDamage(int debugNumber) = 0;
};
