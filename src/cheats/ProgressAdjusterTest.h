#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/ui/ProgressDisplay.h"

// Demo-scene button that moves a progress display to a set value.
class ProgressAdjusterTest : public engine::Component {
public:
    engine::Ref<ProgressDisplay> progressDisplay;
    float targetProgress = 0;

    void SetProgress();
};
