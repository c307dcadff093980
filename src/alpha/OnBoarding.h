#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}
namespace Brio::Haptics {
struct HapticsSettings;
}

// A hint pop-up: holds the frog until dismissed; the dismiss button wakes after a while.
class OnBoarding : public engine::Component {
public:
    engine::Ref<engine::Button> onBoardingButton;
    engine::Ref<engine::Button> onBoardingButtonInactive;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;

    void EnableButton();
    void Dismiss();
    void Ignore();
    void UnblockMove();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Feedback();
    void SetButtons(bool active);
    void SetBlockMove(bool block);

    bool holding = false;
};
