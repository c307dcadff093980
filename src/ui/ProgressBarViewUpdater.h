#pragma once
#include "engine/core/Component.h"

// A view of a ProgressDisplay on the same object.
class ProgressBarViewUpdater : public engine::Component {
public:
    virtual void UpdateView(float normalizedViewValue) = 0;
};
