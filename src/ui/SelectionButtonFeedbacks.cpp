/*
 * Finds a selectable on its own object at Awake, subscribes to its selection event and copies each
 * reported state into an animator bool. OnDestroy ends the subscription.
 */
#include "src/ui/SelectionButtonFeedbacks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Format.h"
#include "src/foundation/DebugsController.h"

using Brio::DebugsController::DebugType;
using Brio::DebugsController::Send;

void SelectionButtonFeedbacks::Awake() {
    for (auto* c : gameObject().GetComponents<engine::Component>()) {
        if (auto* s = dynamic_cast<ISelectable*>(c)) {
            selectableComponent = s;
            // The raw interface pointer cannot tell whether its object still exists; this
            // reference to the same component lets OnDestroy check before using it.
            selectableOwner = c;
            // The first match wins, so further selectables on the same object are not listened to.
            break;
        }
    }
    if (!selectableComponent) {
        Send("Failed to get ISelectable component from game object " + gameObject().name() +
                 ". This script will do nothing!",
             DebugType::Warning);
        // No subscription is made here, and selectableComponent stays null, which makes OnDestroy
        // do nothing.
        return;
    }
    subscription = selectableComponent->OnSelect().Subscribe(
        this, [this](ISelectable* s, bool state) { SelectableIsSelected(s, state); });
    Send("Found ISelectable component from game object " + gameObject().name() + ". This script is good to go!",
         DebugType::Normal);
}

void SelectionButtonFeedbacks::OnDestroy() {
    // The selectable may already be gone with its object.
    if (selectableComponent && selectableOwner) selectableComponent->OnSelect().Unsubscribe(subscription);
}

void SelectionButtonFeedbacks::SelectableIsSelected(ISelectable*, bool isSelected) {
    // A missing animator only costs the animation; the call is still logged below.
    if (!anim)
        Send("Animator from game object " + gameObject().name() + ". No animations will be played",
             DebugType::Warning);
    else
        anim->SetBool(selectedBoolString, isSelected);
    Send(engine::Format("ISelectable component on game object named {0} was called. Result: {1}", gameObject().name(),
                        isSelected ? "True" : "False"),
         DebugType::Normal);
}
