#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "src/foundation/ExecutionOrders.h"
#include "src/foundation/PersistentSingleton.h"

namespace Brio::SlotMachine {

class SlotMachineController;

// The registry of live machines; the one added last is the current one. It wakes before the
// machines of its scene so that it hears them announce themselves.
class SlotMachineProvider : public PersistentSingleton<SlotMachineProvider> {
public:
    static constexpr int ExecutionOrder = ExecutionOrders::SlotMachineProvider;

    std::vector<engine::Ref<SlotMachineController>> slotMachinesStored;

    // The newest live machine; nullptr (and an error) when none is registered.
    SlotMachineController* CurrenctSlotMachine();
    void AddSlotMachine(SlotMachineController* newSlotMachine);
    void RemoveSlotMachine(SlotMachineController* destroyedSlotMachine);

protected:
    void Awake() override;
};

}  // namespace Brio::SlotMachine
