#pragma once
#include "src/ui/ProgressDisplay.h"

// Jumps to the new progress at once.
class InstantProgressDisplay : public ProgressDisplay {
public:
    engine::Async<void> UpdateProgressTo(float normalizedProgress) override;
};
