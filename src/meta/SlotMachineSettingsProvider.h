#pragma once
#include "src/foundation/PersistentSingleton.h"
#include "src/meta/SlotsWeightsSettings.h"

namespace Brio::SlotMachine {

// Holds the one weights table that serves every machine.
class SlotMachineSettingsProvider : public PersistentSingleton<SlotMachineSettingsProvider> {
public:
    SlotsWeightsSettings* slotWeightSettings = nullptr;
};

}  // namespace Brio::SlotMachine
