#pragma once
#include <cstdint>
#include <vector>

#include "src/meta/SlotMachineSlotData.h"

namespace Brio::SlotMachine {

struct SlotDataWeight {
    SlotMachineSlotData* type = nullptr;
    std::int32_t weight = 0;
};

// The weights table of the draw; list order decides which entry a draw falls into.
class SlotsWeightsSettings {
public:
    std::vector<SlotDataWeight> datasWeights;

    // One symbol drawn by weight; nothing (and an error) for an empty table.
    SlotMachineSlotData* GetRandomDataFromContainer() const;
};

}  // namespace Brio::SlotMachine
