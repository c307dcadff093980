/*
 * Scrolls a strip of slots between two heights, minY and maxY, then eases it to the height of the
 * drawn symbol. SpawnSlot must fill the strip before GetPositionValues measures it, and
 * WantedSlotData needs those measurements to turn a slot's index into targetY. Spin uses all of
 * them and reports the landing through OnSpinFinished.
 */
#include "src/meta/SlotMachineRow.h"

#include <cmath>

#include "engine/tweening/Tweens.h"
#include "engine/ui/Canvas.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/Instantiator.h"
#include "src/meta/SlotMachineEvents.h"

namespace Brio::SlotMachine {

void SlotMachineRow::WantedSlotData(SlotMachineSlotData* data) {
    WantedData = data;
    // Slot 0 is never a target: a symbol first in the order is found at its copy at the end.
    for (std::size_t k = 1; k < slots.size(); ++k) {
        SlotMachineSlot* slot = slots[k].Get();
        if (slot && data && slot->currentData == data) {
            targetSlot = slot;
            // One slot further down means one slot height plus spacing further up for the strip.
            // With minY -220, spacing 10 and half size 50, slot 3 gives -220 + 2 * 110 = 0.
            targetY = minY + static_cast<float>(k - 1) * (layoutSpacing + 2 * halfSlotSize);
            return;
        }
    }
}

engine::Async<> SlotMachineRow::Spin() {
    engine::Ref<SlotMachineRow> self = this;
    engine::Ref<engine::Transform> strip = rowTransform;
    if (!strip) {
        DebugsController::MissingReference("SlotMachineRow.rowTransform");
        // Still reported as a landing, so the machine's countdown can reach zero.
        SlotMachineEvents::OnSpinFinished.Raise(this);
        co_return;
    }
    strip->SetLocalPosition({0, minY, 0});
    for (int i = 0; i < numberOfSpins; ++i) {
        // A tween whose strip dies never resumes this; a row that died meanwhile stops here.
        co_await engine::Tweens::LocalMoveY(*strip, maxY, spinDuration).SetEase(engine::Ease::Linear);
        if (!self || !strip) co_return;
        // The jump back goes unseen because the copies at the end make the strip look the same at
        // maxY as at minY.
        strip->SetLocalPosition({0, minY, 0});
    }
    // The landing keeps the passes' speed; a speed that is not positive would never arrive.
    const float speed = layoutHeight / (2 * spinDuration);
    if (std::isfinite(speed) && speed > 0)
        co_await engine::Tweens::LocalMoveY(*strip, targetY, speed).SetSpeedBased().SetEase(engine::Ease::OutQuad);
    else
        strip->SetLocalPosition({0, targetY, 0});
    if (!self) co_return;

    if (WantedData && WantedData->landingOnFeedback.IsSet())
        if (SlotMachineSlot* slot = targetSlot.Get())
            Instantiator::Create(WantedData->landingOnFeedback.Find(),
                                 slot->transform().position() + engine::Vector3(0, 0, 1), true, 2);
    SlotMachineEvents::OnSpinFinished.Raise(this);
}

void SlotMachineRow::SpawnSlot(SlotMachineSlotData* data) {
    engine::Transform* strip = rowTransform.Get();
    if (!slotTemplate || !strip) {
        DebugsController::MissingReference(!strip ? "SlotMachineRow.rowTransform" : "SlotMachineRow.slotTemplate");
        return;
    }
    SlotMachineSlot* slot = engine::Instantiate<SlotMachineSlot>(*slotTemplate, strip);
    if (!slot) {
        DebugsController::Send("Slot template " + slotTemplate->name() + " has no SlotMachineSlot",
                               DebugsController::DebugType::Error);
        return;
    }
    slot->Setup(data, id);
    // Slots must be added in the order they are stacked, since WantedSlotData computes a height
    // from the index.
    slots.emplace_back(slot);
}

void SlotMachineRow::GetPositionValues() {
    layoutSpacing = verticalLayoutGroup ? verticalLayoutGroup->spacing : 0;
    // Brings the layout up to date first, so the height read next includes the slots just spawned.
    engine::Canvas::ForceUpdateCanvases();
    layoutHeight = verticalLayoutTransform ? verticalLayoutTransform->rect().height : 0;
    halfSlotSize = 0;
    // The first slot is measured for all of them, so the slots need equal heights.
    if (!slots.empty())
        if (SlotMachineSlot* first = slots.front().Get())
            if (engine::RectTransform* rect = first->rectTransform.Get()) halfSlotSize = rect->sizeDelta.y / 2;
    const float s = layoutSpacing, h = halfSlotSize, H = layoutHeight;
    // Seven slots of height 100 with spacing 10 make H = 760, so minY = 150 - 380 + 10 = -220 and
    // maxY = 220: four steps of 110, one for each of four symbols.
    minY = 3 * h - H / 2 + s;
    maxY = H / 2 - 3 * h - s;
    // A row that never finds its drawn symbol lands where it starts.
    if (!targetSlot) targetY = minY;
}

void SlotMachineRow::FixPosition() {
    if (engine::Transform* strip = rowTransform.Get()) strip->SetLocalPosition({0, minY, 0});
}

}  // namespace Brio::SlotMachine
