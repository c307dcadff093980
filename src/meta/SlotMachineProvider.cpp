/*
 * Keeps the list of live machines by listening to the generated and destroyed events. New machines
 * go to the back and the back is the current one, so if A and then B register and B is destroyed,
 * A is current again. The result controller asks for the current machine at each draw to learn how
 * many symbols it needs.
 */
#include "src/meta/SlotMachineProvider.h"

#include <algorithm>

#include "src/foundation/DebugsController.h"
#include "src/meta/SlotMachineController.h"
#include "src/meta/SlotMachineEvents.h"

namespace Brio::SlotMachine {

using DebugsController::DebugType;

void SlotMachineProvider::Awake() {
    PersistentSingleton::Awake();
    // The base class runs first and may leave this instance marked as destroyed; such an instance
    // must not subscribe, or it would keep a list of its own.
    if (wasDestroyed) return;
    // Bound to this object: the hub outlives it when the app's runtime is torn down.
    SlotMachineEvents::OnSlotMachineGenerated.Subscribe(this, &SlotMachineProvider::AddSlotMachine);
    SlotMachineEvents::OnSlotMachineDestroyed.Subscribe(this,
                                                        [this](SlotMachineController* m) { RemoveSlotMachine(m); });
}

SlotMachineController* SlotMachineProvider::CurrenctSlotMachine() {
    if (slotMachinesStored.empty()) {
        DebugsController::Send("Failed to get CurrentSlotMachine from provider. List is empty. Returning null...",
                               DebugType::Error);
        return nullptr;
    }
    return slotMachinesStored.back().Get();
}

void SlotMachineProvider::AddSlotMachine(SlotMachineController* newSlotMachine) {
    // A second entry for the same machine would survive its removal, because RemoveSlotMachine
    // erases a single match.
    auto found = std::find_if(slotMachinesStored.begin(), slotMachinesStored.end(),
                              [&](const engine::Ref<SlotMachineController>& m) { return m.Raw() == newSlotMachine; });
    if (found != slotMachinesStored.end()) {
        DebugsController::Send(
            "Tried to add a existing SlotMachineController to the provider. This should be prevented "
            "as it can cause weird behaviours.",
            DebugType::Warning);
        return;
    }
    slotMachinesStored.emplace_back(newSlotMachine);
}

void SlotMachineProvider::RemoveSlotMachine(SlotMachineController* destroyedSlotMachine) {
    // Compares the stored address, as the call comes while the machine is being destroyed.
    auto found =
        std::find_if(slotMachinesStored.begin(), slotMachinesStored.end(),
                     [&](const engine::Ref<SlotMachineController>& m) { return m.Raw() == destroyedSlotMachine; });
    if (found == slotMachinesStored.end()) {
        DebugsController::Send(
            "Tried to remove a SlotMachineController that doesnt exist in the provider. This should "
            "be prevented as it can cause weird behaviours.",
            DebugType::Warning);
        return;
    }
    // Erasing keeps the remaining entries in order, which the choice of the current machine relies
    // on.
    slotMachinesStored.erase(found);
}

}  // namespace Brio::SlotMachine
