/*
 * Draws a symbol with a chance of its weight over the sum of weights: a number from 1 to the sum
 * is rolled, and the first entry whose running total reaches it wins.
 */
#include "src/meta/SlotsWeightsSettings.h"

#include <limits>
#include <random>

#include "engine/core/Random.h"
#include "src/foundation/DebugsController.h"

namespace Brio::SlotMachine {

using DebugsController::DebugType;

SlotMachineSlotData* SlotsWeightsSettings::GetRandomDataFromContainer() const {
    if (datasWeights.empty()) {
        DebugsController::Send("List of DatasWeight is empty. Make sure you fill that list. Returning null...",
                               DebugType::Error);
        return nullptr;
    }
    // 64-bit so that large tables cannot overflow the sum.
    std::int64_t sum = 0;
    for (const SlotDataWeight& entry : datasWeights) sum += entry.weight;
    std::int64_t r = 1;
    // The int branch needs sum + 1 to fit in an int, so a sum equal to the maximum already takes
    // the 64-bit path.
    if (sum < std::numeric_limits<int>::max()) {
        r = engine::Random::Range(1, static_cast<int>(sum) + 1);
    } else {
        std::uniform_int_distribution<std::int64_t> pick(1, sum);
        r = pick(engine::Random::Engine());
    }
    std::int64_t running = 0;
    for (const SlotDataWeight& entry : datasWeights) {
        running += entry.weight;
        // Weights 5, 0, 3 sum to 8: rolls 1 to 5 pick the first entry, 6 to 8 the third, and the
        // second is never reached.
        if (running >= r) return entry.type;
    }
    DebugsController::Send("Something went wrong while calculating weight. This message should never appear. Check code.",
                           DebugType::Error);
    return datasWeights.front().type;
}

}  // namespace Brio::SlotMachine
