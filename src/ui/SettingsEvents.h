#pragma once
#include "engine/core/Event.h"

namespace Brio::Events {

class SettingsEvents {
public:
    // Raised with the new on/off state of haptics.
    inline static engine::Event<bool> OnHapticsStateChanged;
};

}  // namespace Brio::Events
