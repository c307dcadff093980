#include "src/foundation/TimeExtensions.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

std::string TimeExtensions::ToHMS(float seconds, bool showMinutesWhenZero) {
    const int m = engine::Mathf::FloorToInt(seconds / 60.0f);
    const int s = engine::Mathf::CeilToInt(seconds - static_cast<float>(m) * 60.0f);
    std::string text;
    if (m != 0 || showMinutesWhenZero) text = engine::Format("{0:00}", m) + "m ";
    return text + engine::Format("{0:00}", s) + "s";
}
