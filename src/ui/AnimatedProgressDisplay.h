#pragma once
#include <memory>

#include "engine/tweening/Tweens.h"
#include "src/ui/ProgressDisplay.h"

// Tweens from the value on screen to the new progress.
class AnimatedProgressDisplay : public ProgressDisplay {
public:
    float progressDuration = 0.3f;
    engine::Ease progressEase = engine::Ease::OutQuad;
    engine::Tween currentUpdateTween;

    // The awaitable completes when the tween ends, also when a later call or destruction cuts it short.
    engine::Async<void> UpdateProgressTo(float normalizedProgress) override;

protected:
    void OnDestroy() override;

private:
    void StopCurrent();
    std::shared_ptr<engine::Completion<void>> currentDone;
};
