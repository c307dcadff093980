#pragma once
#include "engine/core/Runtime.h"
#include "src/foundation/SceneData.h"

namespace engine {
class Button;
}
namespace Brio::Haptics {
struct HapticsSettings;
}

namespace Brio::SceneManagement {

// A UI button that replaces all scenes with its target through SceneAppManager.
class ChangeSceneButton : public engine::Component {
public:
    SceneData* TargetSceneData = nullptr;
    engine::Ref<engine::Button> button;  // the button on this object; taken at creation when not set
    const Brio::Haptics::HapticsSettings* haptic = nullptr;

    // The click handler: haptic, the UI click effect, then the load.
    void TryLoadScene();

    void Awake() override;
    void Start() override;
};

}  // namespace Brio::SceneManagement
