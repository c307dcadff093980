#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/ui/MultipleImageButton.h"

namespace Brio::Cheats {

// One tab of the cheat menu: a header button with an Active and an Inactive look, and its page.
struct CheatsTab {
    engine::Ref<MultipleImageButton> button;
    engine::Ref<engine::GameObject> TargetParent;
    engine::Event<CheatsTab*> OnButtonClicked;

    // Clicks on either look raise OnButtonClicked; the links end with `owner`. The tab must then
    // stay where it is (the window keeps its tabs at fixed addresses).
    void AddListeners(const engine::Object* owner);
    void InvokeEvent() { OnButtonClicked.Raise(this); }
    void UpdateState(bool newState);
};

}  // namespace Brio::Cheats
