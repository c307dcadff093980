/*
 * Fills a single reused list with the symbols of the next spin. GetDatas empties it, offers it to
 * the newest forcing method and falls back to the weighted draw if nothing was put in. The machine
 * and the weights table are looked up through their providers at each draw, so a change of either
 * counts from the next spin.
 */
#include "src/meta/SlotMachineResultController.h"

#include "src/foundation/DebugsController.h"
#include "src/meta/SlotMachineController.h"
#include "src/meta/SlotMachineProvider.h"
#include "src/meta/SlotMachineSettingsProvider.h"

namespace Brio::SlotMachine {

using DebugsController::DebugType;

SlotMachineController* SlotMachineResultController::CurrentSlotMachine() const {
    SlotMachineProvider* provider = SlotMachineProvider::Instance.Get();
    return provider ? provider->CurrenctSlotMachine() : nullptr;
}

const std::vector<SlotMachineSlotData*>& SlotMachineResultController::GetDatas() {
    datasToGive.clear();
    if (!forcingMethods.empty()) {
        // A copy: the hook may itself add or remove hooks. It leaves by its position, not as the
        // list's last entry, and not at all when it already took itself out.
        const std::size_t used = forcingMethods.size() - 1;
        ForcingMethod last = forcingMethods.back();
        if (last) last(datasToGive);
        // A hook that delivers nothing stays on the stack and is tried again at the next draw; the
        // ones below it are not asked this time.
        if (!datasToGive.empty()) {
            // With three hooks, used is 2. If the hook adds a fourth, index 2 is still its own; if
            // it removed itself, the size is 2 and nothing is erased.
            if (used < forcingMethods.size())
                forcingMethods.erase(forcingMethods.begin() + static_cast<std::ptrdiff_t>(used));
            return datasToGive;
        }
        datasToGive.clear();
        DebugsController::Send("Tried to rig result from SlotMachine but current slot machine doesnt have the wanted "
                               "rigged data. Skipping rigged result and giving random result.",
                               DebugType::Normal);
    }
    GiveRandomUsingWeights();
    return datasToGive;
}

// Appends without clearing, so the list must be empty beforehand. Rows are drawn independently and
// may repeat a symbol.
void SlotMachineResultController::GiveRandomUsingWeights() {
    SlotMachineController* machine = CurrentSlotMachine();
    SlotMachineSettingsProvider* settings = SlotMachineSettingsProvider::Instance.Get();
    if (machine && settings && settings->slotWeightSettings) {
        for (std::size_t i = 0; i < machine->rows.size(); ++i)
            datasToGive.push_back(settings->slotWeightSettings->GetRandomDataFromContainer());
    } else if (machine) {
        DebugsController::MissingReference("SlotMachineSettingsProvider.slotWeightSettings");
    }
    DebugsController::Send("SlotMachine NOT rigged. Giving random result using weights from settings",
                           DebugType::Normal);
}

}  // namespace Brio::SlotMachine
