#pragma once
#include "engine/routine/Routine.h"

// Timed waits on the shared routine host.
class TimeManager {
public:
    // Scaled seconds counted frame by frame; zero or less is finished before it returns.
    static engine::RoutineHandle Wait(float seconds);
    // Counted in fixed physics steps.
    static engine::RoutineHandle WaitFixed(float seconds);
    static engine::Routine WaitRoutine(float seconds);
    static engine::Routine WaitFixedDeltaRoutine(float seconds);
};
