#pragma once
#include <string>
#include <vector>

#include "src/meta/SlotMachineSlotData.h"

namespace Brio::SlotMachine {

// The symbols every row of a machine carries.
class SlotDatasContainer {
public:
    explicit SlotDatasContainer(std::string name = "SlotDatasContainer") : assetName(std::move(name)) {}

    std::vector<SlotMachineSlotData*> slotDatas;

    // A new list of the same symbols in a new random order; this list keeps its order.
    std::vector<SlotMachineSlotData*> GetShuffled() const;

    const std::string& name() const { return assetName; }

private:
    std::string assetName;
};

}  // namespace Brio::SlotMachine
