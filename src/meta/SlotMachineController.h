#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Async.h"
#include "src/meta/SlotMachineConfig.h"
#include "src/meta/SlotMachineRow.h"

namespace Brio::SlotMachine {

// A machine of rows that spin one after another and land on a drawn result.
class SlotMachineController : public engine::Component {
public:
    const SlotMachineConfig* Config = nullptr;
    engine::Ref<engine::Transform> rowsLayoutGroup;  // parent of the rows it creates
    std::vector<engine::Ref<SlotMachineRow>> rows;
    int slotsSpinning = 0;
    // True while no spin runs; it turns true once the rows are laid out and listened to.
    bool canSpin = false;

    // Ignored while a spin runs; returns at once, the spin runs on.
    void StartSpin();
    void RowStoppedSpinning(SlotMachineRow* row);

protected:
    void Awake() override;
    // The right mouse button spends one Spin and spins.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Async<> SetupMachine();
    engine::Async<> SpinRows();
    void SpawnRows();
    void SetRowsSpinValues();
    void SpawnSlotsInRows();
    void SetupRowsValues();

    engine::Subscription rowStopped;
};

}  // namespace Brio::SlotMachine
