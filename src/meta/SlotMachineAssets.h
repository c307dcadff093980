#pragma once
#include <string>

#include "src/meta/SlotMachineConfig.h"
#include "src/meta/SlotsWeightsSettings.h"

namespace Brio::SlotMachine {

// The slot machine's content assets, loaded once each into engine::Assets, so a symbol shared
// by containers and weights is one object. Errors are ContentErrors naming file and field.
//   meta/slotmachine/symbols/<name>.json     {"icon": "sprite", "landingOnFeedback": "template"}
//   meta/slotmachine/containers/<name>.json  {"slotDatas": ["symbol", ...]}
//   meta/slotmachine/weights/<name>.json     {"datasWeights": [{"type": "symbol", "weight": 5}, ...]}
//   meta/slotmachine/machines/<name>.json    SlotMachineConfig by field name, allSlotDatas naming a container
class SlotMachineAssets {
public:
    static SlotMachineSlotData& LoadSlotData(const std::string& name);
    static SlotDatasContainer& LoadContainer(const std::string& name);
    static SlotsWeightsSettings& LoadWeights(const std::string& name);
    static SlotMachineConfig& LoadConfig(const std::string& name);
};

}  // namespace Brio::SlotMachine
