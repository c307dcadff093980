#pragma once
#include "engine/core/Template.h"
#include "src/meta/SlotDatasContainer.h"

namespace Brio::SlotMachine {

// One machine's settings.
struct SlotMachineConfig {
    SlotDatasContainer* allSlotDatas = nullptr;
    engine::TemplateRef rowTemplate;  // a template whose root carries a SlotMachineRow
    int numberOfRows = 3;
    float delayBetweenStartSpins = 0.2f;
    int numberOfSpins = 5;
    float spinDuration = 1;
    float landingSpeed = 10;       // copied into the rows; the spin does not read it
    float delayBeforeRewards = 0.5f;
    int BaseReward = 0;            // coins paid when the rows do not all show one symbol
    engine::TemplateRef BaseRewardFeedback;
};

}  // namespace Brio::SlotMachine
