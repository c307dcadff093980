#pragma once
#include "engine/core/Event.h"

namespace Brio::SlotMachine {

class SlotMachineController;
class SlotMachineRow;

// The kit's hub. It lives for the whole run, so subscribers bind their handlers to themselves
// (or remove them) and are never called once destroyed.
class SlotMachineEvents {
public:
    SlotMachineEvents() = delete;

    inline static engine::Event<SlotMachineController*> OnSlotMachineGenerated;
    inline static engine::Event<SlotMachineController*> OnSlotMachineDestroyed;
    inline static engine::Event<> OnMachineStartSpin;
    inline static engine::Event<> OnMachineFinishedSpin;
    inline static engine::Event<SlotMachineRow*> OnSpinFinished;
};

}  // namespace Brio::SlotMachine
