/*
 * Builds a machine's rows, then runs its spins under one lock, canSpin. Setup creates the rows,
 * fills them with symbols, waits, measures them and only then unlocks. A click pays for a spin,
 * StartSpin hands every row its drawn symbol and takes the lock, and SpinRows sets the rows off
 * one after another. Each landing comes back through OnSpinFinished to RowStoppedSpinning, which
 * counts down slotsSpinning and unlocks the machine at zero.
 */
#include "src/meta/SlotMachineController.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/AsyncExtensions.h"
#include "src/foundation/DebugsController.h"
#include "src/meta/SlotMachineEvents.h"
#include "src/meta/SlotMachineResultController.h"

namespace Brio::SlotMachine {

using DebugsController::DebugType;
using Economy::Currency;
using Economy::CurrencyManager;

// The machine is announced before its setup begins, so a listener that receives it cannot count on
// its rows being there or filled.
void SlotMachineController::Awake() {
    SlotMachineEvents::OnSlotMachineGenerated.Raise(this);
    SetupMachine();
}

// The steps depend on each other: rows must exist before they take values and symbols, and they
// need their slots before they can be measured. If Config is missing, or the machine dies during
// the wait, the coroutine ends with canSpin still false.
engine::Async<> SlotMachineController::SetupMachine() {
    engine::Ref<SlotMachineController> self = this;
    if (!Config) {
        DebugsController::MissingReference("SlotMachineController.Config");
        co_return;
    }
    // A mismatch replaces the whole list instead of topping it up: with 2 rows placed and 3
    // wanted, both are destroyed and 3 new ones made. Rows that already match in number are kept.
    if (static_cast<int>(rows.size()) != Config->numberOfRows) {
        DebugsController::Send("Rows.count doesnt match Config.numberOfRows. Creating new Rows.", DebugType::Normal);
        SpawnRows();
    }
    SetRowsSpinValues();
    SpawnSlotsInRows();
    co_await engine::Yield();
    // The machine can be destroyed during the wait, so the Ref is checked before any member is
    // touched again.
    if (!self) co_return;
    SetupRowsValues();
    rowStopped = SlotMachineEvents::OnSpinFinished.Subscribe(this, &SlotMachineController::RowStoppedSpinning);
    // Only now: a spin started before the layout and the subscription would never be counted down.
    canSpin = true;
}

void SlotMachineController::SpawnRows() {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (SlotMachineRow* row = it->Get()) engine::Destroy(&row->gameObject());
    // Emptied before the template is looked up, so a missing template leaves no references to the
    // destroyed rows.
    rows.clear();
    const engine::Template* rowTemplate = Config->rowTemplate.Find();
    if (!rowTemplate) {
        DebugsController::MissingReference("SlotMachineConfig.rowTemplate " + Config->rowTemplate.name());
        return;
    }
    for (int i = 0; i < Config->numberOfRows; ++i) {
        SlotMachineRow* row = engine::Instantiate<SlotMachineRow>(*rowTemplate, rowsLayoutGroup.Get());
        if (!row) {
            DebugsController::Send("Row template " + rowTemplate->name() + " has no SlotMachineRow", DebugType::Error);
            return;
        }
        rows.emplace_back(row);
    }
}

// The rows get copies. A later change to these Config values does not reach them, while
// delayBetweenStartSpins is read afresh by SpinRows at every step.
void SlotMachineController::SetRowsSpinValues() {
    for (auto& ref : rows)
        if (SlotMachineRow* row = ref.Get()) {
            row->numberOfSpins = Config->numberOfSpins;
            row->spinDuration = Config->spinDuration;
            row->landingSpeed = Config->landingSpeed;
        }
}

void SlotMachineController::SpawnSlotsInRows() {
    const SlotDatasContainer* container = Config->allSlotDatas;
    if (!container || container->slotDatas.empty()) {
        DebugsController::Send(container
                                   ? "DatasContainer named " + container->name() + " has no Datas: rows stay empty"
                                   : "SlotMachineConfig.allSlotDatas is missing: rows stay empty",
                               DebugType::Error);
        return;
    }
    const std::string shortWarning = "DatasContainer named " + container->name() +
                                     " doesnt have enough Datas to duplicate datas at the end. This might cause weird "
                                     "visual behaviours";
    // Each row gets its own shuffle, so the strips differ. Symbols A, B, C, D shuffled to C A D B
    // give the strip C A D B C A D, top first.
    for (auto& ref : rows) {
        SlotMachineRow* row = ref.Get();
        if (!row) continue;
        std::vector<SlotMachineSlotData*> order = container->GetShuffled();
        for (SlotMachineSlotData* data : order) row->SpawnSlot(data);
        // Copies of the first three at the end hide the wrap from the last symbol to the first.
        row->SpawnSlot(order[0]);
        // A short container still gives a usable list of slots, only with fewer copies: one symbol
        // makes A A, two make A B A B. The warning comes once for each such row.
        if (order.size() < 2) {
            DebugsController::Send(shortWarning, DebugType::Warning);
            continue;
        }
        row->SpawnSlot(order[1]);
        if (order.size() < 3) {
            DebugsController::Send(shortWarning, DebugType::Warning);
            continue;
        }
        row->SpawnSlot(order[2]);
    }
}

// Measuring comes first because FixPosition places the strip at the minY that GetPositionValues
// works out.
void SlotMachineController::SetupRowsValues() {
    for (auto& ref : rows)
        if (SlotMachineRow* row = ref.Get()) {
            row->GetPositionValues();
            row->FixPosition();
        }
}

void SlotMachineController::StartSpin() {
    if (!canSpin) return;
    SlotMachineResultController* results = SlotMachineResultController::Instance.Get();
    if (!results) {
        DebugsController::MissingReference("SlotMachineResultController");
        return;
    }
    // A copy: the controller refills its list at the next draw.
    const std::vector<SlotMachineSlotData*> drawn = results->GetDatas();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A result shorter than the rows (a rigging hook's fault) leaves the rest without a symbol.
        SlotMachineSlotData* data = i < drawn.size() ? drawn[i] : nullptr;
        if (SlotMachineRow* row = rows[i].Get()) row->WantedSlotData(data);
        DebugsController::Send(engine::Format("Row {0} rigged data is: {1}", static_cast<int>(i) + 1,
                                              data ? data->name() : std::string("none")),
                               DebugType::Normal);
    }
    SlotMachineEvents::OnMachineStartSpin.Raise();
    canSpin = false;
    // The count must be complete before SpinRows runs: a missing row, or one without a strip,
    // reports its landing at once instead of after its passes.
    slotsSpinning = static_cast<int>(rows.size());
    SpinRows();
}

engine::Async<> SlotMachineController::SpinRows() {
    engine::Ref<SlotMachineController> self = this;
    // A copy of the list: the rows are started from what was listed when the spin began.
    std::vector<engine::Ref<SlotMachineRow>> spinning = rows;
    for (auto& ref : spinning) {
        if (SlotMachineRow* row = ref.Get())
            row->Spin();
        else
            RowStoppedSpinning(nullptr);  // a missing row counts as landed, or the machine would stay locked
        // With the default delay of 0.2 and three rows, the starts fall at about 0, 0.2 and 0.4
        // seconds. The machine may be gone after each wait, hence the check before the next row.
        co_await AsyncExtensions::Seconds(Config->delayBetweenStartSpins);
        if (!self) co_return;
    }
}

// Only the number of landings matters, not which row landed: with three rows the count goes 3, 2,
// 1, 0 and the third call ends the spin. The lock is released before the event is raised, so a
// handler of OnMachineFinishedSpin can start the next spin.
void SlotMachineController::RowStoppedSpinning(SlotMachineRow*) {
    --slotsSpinning;
    if (slotsSpinning <= 0) {
        canSpin = true;
        SlotMachineEvents::OnMachineFinishedSpin.Raise();
    }
}

// The lock is tested before the currency is touched, so a click during a spin costs nothing.
void SlotMachineController::Update() {
    if (!engine::Input::GetMouseButtonDown(1) || !canSpin) return;
    CurrencyManager* currencies = CurrencyManager::Instance.Get();
    if (!currencies || !currencies->CanSpend(Currency::Spin, 1)) return;
    currencies->SpendCurrency(Currency::Spin, 1);
    StartSpin();
}

// Raising the destroyed event here lets the provider drop this machine, so the one registered
// before it becomes current again.
void SlotMachineController::OnDestroy() {
    SlotMachineEvents::OnSpinFinished.Unsubscribe(rowStopped);
    SlotMachineEvents::OnSlotMachineDestroyed.Raise(this);
}

}  // namespace Brio::SlotMachine
