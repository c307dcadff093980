/*
 * Passes targetProgress to the progress display, or reports the display as missing and changes
 * nothing.
 */
#include "src/cheats/ProgressAdjusterTest.h"

#include "src/foundation/DebugsController.h"

void ProgressAdjusterTest::SetProgress() {
    if (!progressDisplay) {
        Brio::DebugsController::MissingReference("progressDisplay");
        return;
    }
    progressDisplay->UpdateProgressTo(targetProgress);
}
