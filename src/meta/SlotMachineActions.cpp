/*
 * Hands out the result of a finished spin. Start subscribes to the spin event; TryDoAction then
 * compares the symbols drawn in the rows and either runs the shared symbol's own action or falls
 * back to a base reward of coins with optional feedback. The controller is fetched from the
 * provider on each use, so the machine current at that moment is the one that counts.
 */
#include "src/meta/SlotMachineActions.h"

#include "engine/render/Screen.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/Instantiator.h"
#include "src/meta/SlotMachineController.h"
#include "src/meta/SlotMachineEvents.h"
#include "src/meta/SlotMachineProvider.h"

namespace Brio::SlotMachine {

using DebugsController::DebugType;

// Null when there is no provider or no current machine; both callers check for it.
SlotMachineController* SlotMachineActions::Controller() const {
    SlotMachineProvider* provider = SlotMachineProvider::Instance.Get();
    return provider ? provider->CurrenctSlotMachine() : nullptr;
}

void SlotMachineActions::Start() {
    // Bound to this component, so the hub drops it when the component is destroyed.
    SlotMachineEvents::OnMachineFinishedSpin.Subscribe(this, &SlotMachineActions::TryDoAction);
}

void SlotMachineActions::TryDoAction() {
    SlotMachineController* controller = Controller();
    if (!controller) return;
    // The drawn symbols decide, not the slots shown; a row without a symbol is never a match.
    SlotMachineSlotData* first = nullptr;
    // Without rows the first symbol stays null, which keeps zero matches out of zero rows from
    // counting as a win.
    if (!controller->rows.empty())
        if (SlotMachineRow* row = controller->rows.front().Get()) first = row->WantedData;
    // Compared with the full number of rows, so an empty reference also breaks the match. Rows
    // showing A, A, B count 2 of 3 and give the base reward.
    std::size_t matching = 0;
    for (auto& ref : controller->rows)
        if (SlotMachineRow* row = ref.Get(); row && first && row->WantedData == first) ++matching;
    if (first && matching == controller->rows.size())
        first->Action();
    else
        GiveBaseReward();
}

void SlotMachineActions::GiveBaseReward() {
    DebugsController::Send("Giving Base Reward...", DebugType::Normal);
    SlotMachineController* controller = Controller();
    if (!controller || !controller->Config) return;
    // A missing currency manager is reported but does not hold back the feedback below.
    if (Economy::CurrencyManager* currencies = Economy::CurrencyManager::Instance.Get())
        currencies->AddCurrency(Economy::Currency::Coins, controller->Config->BaseReward);
    else
        DebugsController::MissingReference("CurrencyManager");
    if (controller->Config->BaseRewardFeedback.IsSet()) {
        // Halved in whole pixels, as the screen size is.
        const engine::Vector3 centre(static_cast<float>(engine::Screen::width() / 2),
                                     static_cast<float>(engine::Screen::height() / 2), 0);
        Instantiator::Create(controller->Config->BaseRewardFeedback.Find(), centre, true, 4);
    }
}

}  // namespace Brio::SlotMachine
