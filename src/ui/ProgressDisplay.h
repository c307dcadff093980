#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Async.h"
#include "src/ui/ProgressBarViewUpdater.h"

// A normalised progress value pushed to the views on its own object.
class ProgressDisplay : public engine::Component {
public:
    std::vector<engine::Ref<ProgressBarViewUpdater>> progressBarViewUpdaters;

    float CurrentProgress() const { return currentProgress; }
    void Init(float initialNormalizedProgress);
    void SetCurrentProgressTo(float normalizedProgress);
    virtual engine::Async<void> UpdateProgressTo(float normalizedProgress) = 0;

protected:
    // The views are the updaters on this object, in component order, unless set by hand.
    void Awake() override;

private:
    float currentProgress = 0;
};
