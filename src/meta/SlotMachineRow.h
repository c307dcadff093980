#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/routine/Async.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/meta/SlotMachineSlot.h"

namespace Brio::SlotMachine {

// One reel: a strip of slots scrolled through a window of three slots and landed on a symbol.
class SlotMachineRow : public engine::Component {
public:
    int numberOfSpins = 0;
    float spinDuration = 0;
    float landingSpeed = 0;  // not read by the spin

    engine::Ref<engine::Transform> rowTransform;               // the strip, moved vertically
    engine::Ref<engine::RectTransform> verticalLayoutTransform;  // the strip's rectangle, measured
    engine::Ref<engine::LayoutGroup> verticalLayoutGroup;        // stacks the slots from the top
    const engine::Template* slotTemplate = nullptr;              // its root carries a SlotMachineSlot
    int id = 0;

    std::vector<engine::Ref<SlotMachineSlot>> slots;  // top first
    float layoutHeight = 0, layoutSpacing = 0, halfSlotSize = 0, minY = 0, maxY = 0;

    SlotMachineSlotData* WantedData = nullptr;
    float targetY = 0;
    engine::Ref<SlotMachineSlot> targetSlot;

    void WantedSlotData(SlotMachineSlotData* data);
    // Runs on after returning; raises OnSpinFinished when it has landed.
    engine::Async<> Spin();
    void SpawnSlot(SlotMachineSlotData* data);
    void GetPositionValues();
    void FixPosition();
};

}  // namespace Brio::SlotMachine
