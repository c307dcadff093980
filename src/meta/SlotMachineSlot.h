#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/meta/SlotMachineSlotData.h"

namespace Brio::SlotMachine {

// One slot of a row's strip, showing one symbol.
class SlotMachineSlot : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> centerElement;
    SlotMachineSlotData* currentData = nullptr;

    // `rowId` is not read.
    void Setup(SlotMachineSlotData* data, int rowId);
};

}  // namespace Brio::SlotMachine
