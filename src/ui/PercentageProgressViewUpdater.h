#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "src/ui/ProgressBarViewUpdater.h"

// Shows progress as a whole percentage in a text ("{0}%").
class PercentageProgressViewUpdater : public ProgressBarViewUpdater {
public:
    engine::Ref<engine::Text> textBox;
    std::string textWrapper = "{0}%";
    void UpdateView(float normalizedViewValue) override;
    // v x 100 to the nearest integer, halves to even; out-of-range values are held at the int limits.
    static int Percent(float normalizedViewValue);
};
