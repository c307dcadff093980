#pragma once
#include "src/ui/Window.h"

namespace Brio::Alpha {

// A level-screen window of this game; it adds nothing to the base window.
class AlphaWinScreenWindow : public Brio::UI::Windows::Window {};

}  // namespace Brio::Alpha
