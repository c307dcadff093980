#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace Brio::GameState {

// An object of a state link that animates its opening and closing.
class AnimatedObject : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    std::string openStringTrigger = "Open";
    std::string closeStringTrigger = "Close";
    float delayBeforeDisable = 0.3f;

    // Opening also cancels a close still waiting to switch the object off.
    void Open();
    // Returns at once; the object goes off after delayBeforeDisable seconds of game time.
    void Close();
    bool IsClosing() const { return closing; }

private:
    unsigned closeGeneration = 0;
    bool closing = false;
};

}  // namespace Brio::GameState
