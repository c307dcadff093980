/*
 * Formats progress as a whole percentage through textWrapper, where {0} is the number.
 */
#include "src/ui/PercentageProgressViewUpdater.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"

int PercentageProgressViewUpdater::Percent(float normalizedViewValue) {
    const float scaled = normalizedViewValue * 100.0f;
    if (std::isnan(scaled)) return 0;
    // 0.125 gives 12.5 and becomes 12, while 0.375 gives 37.5 and becomes 38.
    const float rounded = std::nearbyint(scaled);  // the default rounding mode sends halves to even
    // As a float the int maximum rounds up to 2147483648, so >= catches each value too large for
    // the cast below.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

void PercentageProgressViewUpdater::UpdateView(float normalizedViewValue) {
    if (textBox) textBox->text = engine::Format(textWrapper, Percent(normalizedViewValue));
}
