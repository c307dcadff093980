/*
 * Stores the progress value and pushes it to each view. Unless the views are set by hand, Awake
 * must run before Init, or no view receives the first value.
 */
#include "src/ui/ProgressDisplay.h"

#include "engine/core/GameObject.h"

void ProgressDisplay::Awake() {
    if (!progressBarViewUpdaters.empty()) return;
    for (auto* view : gameObject().GetComponents<ProgressBarViewUpdater>()) progressBarViewUpdaters.emplace_back(view);
}

void ProgressDisplay::Init(float initialNormalizedProgress) { SetCurrentProgressTo(initialNormalizedProgress); }

void ProgressDisplay::SetCurrentProgressTo(float normalizedProgress) {
    // Stored first, so a view that reads CurrentProgress sees the new value.
    currentProgress = normalizedProgress;
    for (auto& view : progressBarViewUpdaters)
        if (view) view->UpdateView(normalizedProgress);
}
