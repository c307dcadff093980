/*
 * Switches the target objects in list order inside a coroutine, raising one event before the first
 * and one after the last. Awake applies startEnabled directly, without delays or events.
 */
#include "src/ui/ObjectsGroupState.h"

#include "src/foundation/AsyncExtensions.h"
#include "src/foundation/DebugsController.h"

void ObjectsGroupState::Awake() {
    for (auto& target : targetObjects)
        if (auto* go = target.Get()) go->SetActive(startEnabled);
}

void ObjectsGroupState::ChangeObjectsState(bool newState) { Run(engine::Ref<ObjectsGroupState>(this), newState); }

engine::Async<void> ObjectsGroupState::Run(engine::Ref<ObjectsGroupState> self, bool newState) {
    // Each wait may outlive the group (a scene change): stop once it is gone.
    if (newState && self->hasDelayEnable) co_await AsyncExtensions::Seconds(self->delayEnable);
    // newState is tested first, so after an enabling wait self is not dereferenced until the check
    // below.
    if (!newState && self->hasDelayDisable) co_await AsyncExtensions::Seconds(self->delayDisable);
    if (!self) co_return;
    self->OnStateChangeStarted.Raise();
    for (std::size_t i = 0; i < self->targetObjects.size(); ++i) {
        engine::GameObject* go = self->targetObjects[i].Get();
        if (!go) {
            Brio::DebugsController::Send(
                "There was a empty reference on TargetObjects array. Check if there is missing any objects.",
                Brio::DebugsController::DebugType::Warning);
            // An empty entry costs no delay.
            continue;
        }
        go->SetActive(newState);
        // The wait also follows the last object: three objects at 0.5 s finish about 1.5 s after
        // the start event.
        if (self->hasDelayBetweenObjects) {
            co_await AsyncExtensions::Seconds(self->delayBetweenObjects);
            if (!self) co_return;
        }
    }
    self->OnStateChangeFinished.Raise(newState);
}
