/*
 * Shuffles a copy of the symbol list; the copied pointers still refer to the same symbols.
 */
#include "src/meta/SlotDatasContainer.h"

#include "src/foundation/ListExtensions.h"

namespace Brio::SlotMachine {

std::vector<SlotMachineSlotData*> SlotDatasContainer::GetShuffled() const {
    std::vector<SlotMachineSlotData*> copy = slotDatas;
    ListExtensions::Shuffle(copy);
    return copy;
}

}  // namespace Brio::SlotMachine
