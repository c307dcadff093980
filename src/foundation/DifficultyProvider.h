/*
 * Keeps one app-wide difficulty that any code can read and that listeners can follow through an
 * event.
 */
#pragma once
#include "engine/core/Event.h"
#include "src/foundation/PersistentSingleton.h"

enum class Difficulty { Easy = 1, Medium = 2, Hard = 4 };

// Holds the current difficulty and announces changes.
class DifficultyProvider : public PersistentSingleton<DifficultyProvider> {
public:
    // Writing this field directly changes the difficulty without raising OnDifficultyChange;
    // ChangeDifficulty does both.
    Difficulty currentDifficulty = Difficulty::Easy;
    engine::Event<Difficulty> OnDifficultyChange;

    Difficulty CurrentDifficulty() const { return currentDifficulty; }
    void ChangeDifficulty(Difficulty newDifficulty);
};
