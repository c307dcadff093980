#pragma once
#include "engine/core/Event.h"

namespace Brio::Events {

// The level hub, raised by the level manager.
class CoreEvents {
public:
    CoreEvents() = delete;

    inline static engine::Event<> OnLevelStarted;
    inline static engine::Event<> OnLevelCompleted;
    inline static engine::Event<> OnLevelFail;
    inline static engine::Event<bool> OnLevelPause;
};

}  // namespace Brio::Events
