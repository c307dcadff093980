#pragma once
#include "engine/core/Component.h"

namespace Brio::SlotMachine {

class SlotMachineController;

// Pays after every spin of the current machine: the symbol's prize on a full match, else the
// base reward in coins.
class SlotMachineActions : public engine::Component {
public:
    SlotMachineController* Controller() const;

    void TryDoAction();
    void GiveBaseReward();

protected:
    void Start() override;
};

}  // namespace Brio::SlotMachine
