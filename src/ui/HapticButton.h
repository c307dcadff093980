#pragma once
#include "engine/core/Component.h"
#include "src/ui/MultipleImageButton.h"

namespace Brio::Haptics {

// Flips the haptics switch from either look of its MultipleImageButton.
class HapticButton : public engine::Component {
public:
    engine::Ref<MultipleImageButton> button;
    void ToggleHaptics();

protected:
    void Awake() override;
};

}  // namespace Brio::Haptics
