#pragma once
#include <functional>
#include <vector>

#include "src/foundation/PersistentSingleton.h"
#include "src/meta/SlotMachineSlotData.h"

namespace Brio::SlotMachine {

class SlotMachineController;

// Draws the result of each spin: one symbol per row of the current machine, rigged when a
// forcing callback delivers one, else by weight.
class SlotMachineResultController : public PersistentSingleton<SlotMachineResultController> {
public:
    // A rigging hook fills the result list it is given: one symbol per row, in row order.
    using ForcingMethod = std::function<void(std::vector<SlotMachineSlotData*>& result)>;

    // Used as a stack: the last one added is tried first, and leaves the list once it delivers.
    std::vector<ForcingMethod> forcingMethods;

    SlotMachineController* CurrentSlotMachine() const;

    // The result for the next spin; the list is refilled at every call, so read it at once.
    const std::vector<SlotMachineSlotData*>& GetDatas();
    void GiveRandomUsingWeights();

private:
    std::vector<SlotMachineSlotData*> datasToGive;
};

}  // namespace Brio::SlotMachine
