/*
 * Runs one progress tween at a time and pairs it with a completion, which is also settled on a cut
 * so that no awaiting caller is left hanging.
 */
#include "src/ui/AnimatedProgressDisplay.h"

void AnimatedProgressDisplay::StopCurrent() {
    if (currentUpdateTween.IsActive()) currentUpdateTween.Kill(false);
    if (currentDone) currentDone->SetResult();
    currentDone.reset();
}

engine::Async<void> AnimatedProgressDisplay::UpdateProgressTo(float normalizedProgress) {
    StopCurrent();
    auto done = std::make_shared<engine::Completion<void>>();
    currentDone = done;
    // Starts from the value on screen to avoid a jump: cut at 0.4, a call with 0.8 runs from 0.4
    // to 0.8.
    currentUpdateTween = engine::Tweens::Float(CurrentProgress(), normalizedProgress, progressDuration,
                                               [this](float v) { SetCurrentProgressTo(v); })
                             .SetEase(progressEase)
                             .SetLink(*this)
                             .OnComplete([done] { done->SetResult(); });
    return done->Task();
}

void AnimatedProgressDisplay::OnDestroy() { StopCurrent(); }
