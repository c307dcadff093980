#pragma once
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "src/foundation/SceneData.h"
#include "src/ui/ISelectable.h"

namespace engine {
class Button;
}

namespace Brio::SceneManagement {

// A tab-like button: loads its scene additively and reports itself selected while that scene
// is current. Its subscription to scene changes ends with the button.
class ChangeSceneButtonAdditive : public engine::Component, public ISelectable {
public:
    SceneData* TargetSceneData = nullptr;

    engine::Event<ISelectable*, bool>& OnSelect() override { return onSelect; }
    void SetSelection(bool state) override;
    void SceneChanged(SceneData* newSceneData);
    void LoadScene();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> button;
    engine::Event<ISelectable*, bool> onSelect;
    engine::Subscription sceneSubscription;
};

}  // namespace Brio::SceneManagement
