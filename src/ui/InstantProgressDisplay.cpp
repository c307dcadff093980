/*
 * Sets the progress and updates the views before returning an already completed task.
 */
#include "src/ui/InstantProgressDisplay.h"

engine::Async<void> InstantProgressDisplay::UpdateProgressTo(float normalizedProgress) {
    SetCurrentProgressTo(normalizedProgress);
    engine::Completion<void> done;
    done.SetResult();
    return done.Task();
}
