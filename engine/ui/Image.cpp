/*
 * Keeps the fill within 0 to 1, testing for NaN first because ordered comparisons with it are
 * false.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float f) { fill = std::isnan(f) ? 0.0f : Mathf::Clamp01(f); }

}  // namespace engine
