#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/rack/RackPeers.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine
namespace Brio::Haptics {
struct HapticsSettings;
}
namespace Brio::SceneManagement {
struct SceneData;
}

// The win screen: shows the coin reward; its button pays it and loads the game scene again,
// which starts the next level.
class WinScreenController : public engine::Component, public RackWinScreen {
public:
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Animator> eolFrogAnimator;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;
    std::int32_t winAmount = 0;
    engine::Ref<engine::Text> winAmountTxt;
    Brio::SceneManagement::SceneData* sceneData = nullptr;

    void Reload();
    engine::Animator* EolFrogAnimator() override { return eolFrogAnimator.Get(); }

protected:
    void Start() override;

private:
    bool leaving = false;  // the reward is paid once, however often the button is pressed
};
