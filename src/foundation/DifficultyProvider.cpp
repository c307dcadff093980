/*
 * Stores the new difficulty before raising the event, so a handler that reads CurrentDifficulty()
 * already sees it; setting the same value raises it again.
 */
#include "src/foundation/DifficultyProvider.h"

void DifficultyProvider::ChangeDifficulty(Difficulty newDifficulty) {
    currentDifficulty = newDifficulty;
    OnDifficultyChange.Raise(newDifficulty);
}
