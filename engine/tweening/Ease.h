#pragma once
#include <string_view>

namespace engine {

// Easing curves of the platform tweens. Unset stands for the library default (OutQuad), so a
// tween or a data field that names no ease gets the default.
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for t in [0, 1]; 0 maps to 0 and 1 to 1. Back and Elastic overshoot.
float EaseValue(Ease ease, float t);

// The enum's own names ("OutQuad", "Linear", "Unset"), for configuration data.
const char* EaseName(Ease ease);
// False (and `out` untouched) when the name is not an ease.
bool TryParseEase(std::string_view name, Ease& out);

}  // namespace engine
