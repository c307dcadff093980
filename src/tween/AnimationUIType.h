/*
 * Names the image property that a call to AnimateUI::Image tweens.
 */
#pragma once

namespace Brio::Tween::UI {

struct AnimationUIType {
    enum class Image { Color = 0, Opacity = 1 };
};

}  // namespace Brio::Tween::UI
