/*
 * Remembers a slot's symbol and shows its icon, leaving the picture alone without one.
 */
#include "src/meta/SlotMachineSlot.h"

namespace Brio::SlotMachine {

void SlotMachineSlot::Setup(SlotMachineSlotData* data, int) {
    currentData = data;
    if (data && data->icon)
        if (engine::Image* image = centerElement.Get()) image->sprite = data->icon;
}

}  // namespace Brio::SlotMachine
